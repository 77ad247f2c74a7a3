#include "tools/pack/sound/mixer.h"

namespace fk::pack {
namespace {

Score Parse(const std::string& text) {
  Score score;
  ParseScore("instrument tone sustain=1\n" + text, "tune.score", score);
  return score;
}

TEST(Score, APatternRepeatsOverItsBarsAndFollowsTheChords) {
  const Score score = Parse("tempo 60\nchords C F#m Bb,G7\npart tone step=1 bars=2-3  # bass\n  3 - . 1+7?");
  std::vector<std::array<double, 3>> notes;
  for (const Note& note : score.parts.at(0).notes) notes.push_back({note.start, note.length, note.pitch});
  // Bars 2 and 3 start at 4 and 8. Over F#m the third is 69, held for two steps, and the optional
  // seventh, which the chord lacks, becomes the root an octave up, 78. Bar 3 changes chord
  // halfway: 62 is the third of Bb, while 55 and 65 are the root and seventh of G7.
  const std::vector<std::array<double, 3>> expected = {{4, 2, 69}, {7, 1, 66},  {7, 1, 78},
                                                       {8, 2, 62}, {11, 1, 55}, {11, 1, 65}};
  EXPECT_EQ(notes, expected);
}

TEST(Score, MistakesNameTheirLine) {
  for (const char* text : {"\npart kazoo", "\npart tone decay=0", "\npart tone colour=red", "\nchords H", "\ntempo",
                           "part tone\n  h4", "part tone\n  c4>", "part tone\n  *", "\n  c4"}) {
    EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<FileError>(testing::StartsWith("tune.score:3: "))) << text;
  }
}

TEST(Mixer, ALoopCarriesItsLastNoteOverTheJoin) {
  const Samples loop = Mix(Parse("loop 1\npart tone step=1 release=1\n  . . . a2"));
  ASSERT_EQ(loop.size(), FrameCount(2));
  EXPECT_NEAR(loop.back().left, loop.front().left, 0.01);
  // The pattern rests here, so this sound can only be the release of the last note, carried round
  // from the end.
  EXPECT_GT(std::ranges::max(std::span(loop).first(FrameCount(0.02)), {}, &Frame::left).left, 0.1);
}

TEST(Mixer, ALoudSoundNeitherClipsNorEndsAbruptly) {
  const Samples sound = Mix(Parse("loudness -6\npart tone wave=noise sustain=0 decay=0.01\n  c6+c7"));
  for (const Frame frame : sound) ASSERT_LT(std::max(std::abs(frame.left), std::abs(frame.right)), 0.9);
  EXPECT_EQ(sound.back().left, 0);
}

}  // namespace
}  // namespace fk::pack
