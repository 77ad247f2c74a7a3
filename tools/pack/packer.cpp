/*
 * Builds the archives, their manifest and the server's files, redoing only archives whose sources
 * changed. Packer works in phases over m_archives: FindArchives lists them, Inspect finds their
 * jobs and compares fingerprints with the last run's stamps, RunJobs builds what is outdated, and
 * Write zips it. The manifest and stamps follow, since they need the final hashes. A source that
 * fails to build leaves its error in its job, so the other archives carry on. In the parallel
 * phases each worker changes only its own archive or job.
 */
#include "tools/pack/packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/pack/hash.h"
#include "tools/pack/parallel.h"
#include "tools/pack/rig/rig_sources.h"
#include "tools/pack/step.h"

namespace fk::pack {
namespace {

constexpr std::string_view kManifestBundle = "Android";
// Remembers what each archive in the output folder was made from.
constexpr std::string_view kStampsFile = ".stamps.json";

// One source on its way into an archive.
struct Job {
  Source source;
  const Step* step = nullptr;
  // Serves both as the key in the cache and as a part of the archive's fingerprint.
  std::string fingerprint;
  Entries entries;
  std::string error;
};

struct Archive {
  std::vector<fs::path> roots;  // The folders that it holds; each names its files from itself.
  std::string name;             // From the output folder.
  std::vector<Job> jobs;
  std::string fingerprint;
  // Of the archive in the output folder, old or new. While it is empty, the manifest and the
  // stamps leave the archive out.
  std::string hash;
  bool outdated = false;
  std::vector<std::string> errors;
};

// Covers the names and the bytes of every file at or under the path.
std::string HashFiles(const fs::path& path) {
  std::string listing;
  for (const fs::path& file : ListFiles(path)) {
    // For a single file the relative name is just ".", so Fingerprint adds the asset and the
    // extension itself.
    listing += fmt::format("{} {}\n", Sha256(ReadFile(file)), file.lexically_relative(path).generic_string());
  }
  return Sha256(listing);
}

// Names everything that the job's result is taken to depend on. Raising a step's version therefore
// rebuilds its assets though no source changed, and an edit in a shared folder rebuilds every
// source whose step shares it.
std::string Fingerprint(const Job& job) {
  std::string text =
      fmt::format("{}{} {}", job.source.asset, job.source.path.extension().string(), HashFiles(job.source.path));
  if (job.step) text += fmt::format(" version {}", job.step->version);
  if (job.source.scale != 1) text += fmt::format(" scale {}", job.source.scale);
  if (job.step && !job.step->shared.empty()) text += HashFiles(job.source.content / job.step->shared);
  return text;
}

void CollectJobs(Archive& archive, const fs::path& root, const fs::path& folder, const fs::path& content) {
  for (const fs::path& path : ListFolder(folder)) {
    const Step* step = FindStep(path);
    // A folder that has a step is one source as a whole and is not entered. A file without a step
    // is still a job, which copies it unchanged.
    if (!step && fs::is_directory(path)) {
      CollectJobs(archive, root, path, content);
      continue;
    }
    // From the root, not from the current folder: bundles/ui/icons/gold.png under the root
    // bundles/ui becomes "icons/gold". Run puts the extension back for plain copies.
    const std::string asset = path.lexically_relative(root).replace_extension().generic_string();
    archive.jobs.push_back({.source = {path, asset, content}, .step = step});
  }
}

void Run(Job& job, const Cache& cache) {
  const Source& source = job.source;
  try {
    if (job.step) {
      job.entries = cache.Get(job.fingerprint, [&] { return job.step->build(source, cache); });
    } else {
      job.entries = {{source.asset + source.path.extension().string(), ReadFile(source.path)}};
    }
  } catch (const FileError& error) {
    // Passed on as it is, because it already names its file; other exceptions get the path of the
    // source.
    job.error = error.what();
  } catch (const std::exception& error) {
    job.error = FileError(source.path, error.what()).what();
  }
}

class Packer {
 public:
  explicit Packer(const Folders& folders) : m_folders(folders), m_cache(folders.cache) {}

  Report Pack() {
    FindArchives();
    // FindArchives has added the last archive by now, so the elements no longer move while workers
    // hold them.
    ParallelFor(m_archives.size(), [this](size_t index) { Inspect(m_archives[index]); });
    RunJobs();
    ParallelFor(m_archives.size(), [this](size_t index) { Write(m_archives[index]); });
    WriteManifest();
    WriteStamps();
    CopyServerFiles();

    Report report;
    for (const Archive& archive : m_archives) {
      if (archive.outdated && archive.errors.empty()) report.written.push_back(archive.name);
      std::ranges::copy(archive.errors, std::back_inserter(report.errors));
    }
    return report;
  }

 private:
  void FindArchives() {
    // Must stay the first element, where ArchiveOf looks for it. The reference holds only until
    // the next archive is added.
    Archive& builtIn =
        m_archives.emplace_back(Archive{.roots = {m_folders.content / "builtin"}, .name = "builtin.zip"});
    if (!m_folders.generated.empty()) builtIn.roots.push_back(m_folders.generated);
    for (const fs::path& folder : ListFolder(m_folders.content / "bundles")) {
      if (!fs::is_directory(folder)) throw FileError(folder, "a bundle is a folder");
      if (folder.filename() == kManifestBundle) throw FileError(folder, "this is the name of the manifest");
      m_archives.push_back({.roots = {folder}, .name = "bundles/" + folder.filename().string()});
    }
    for (const PlacedSource& placed : FindRigSources(m_folders.content)) {
      ArchiveOf(placed.bundle).jobs.push_back({.source = placed.source, .step = placed.step});
    }
    if (const fs::path file = m_folders.output / kStampsFile; fs::exists(file)) {
      // With exceptions off, damaged text gives a discarded value in which no archive is found, so
      // all are rebuilt.
      m_stamps = nlohmann::json::parse(ReadFile(file), nullptr, false);
    }
  }

  // Adds the archive if no folder in bundles has introduced it. Use the reference at once, as the
  // next addition may move the elements.
  Archive& ArchiveOf(const std::string& bundle) {
    if (bundle.empty()) return m_archives.front();
    const std::string name = "bundles/" + bundle;
    const auto found = std::ranges::find(m_archives, name, &Archive::name);
    if (found != m_archives.end()) return *found;
    return m_archives.emplace_back(Archive{.roots = {m_folders.content / name}, .name = name});
  }

  void Inspect(Archive& archive) const {
    for (const fs::path& root : archive.roots) CollectJobs(archive, root, root, m_folders.content);
    std::string fingerprints;
    for (Job& job : archive.jobs) {
      job.fingerprint = Fingerprint(job);
      fingerprints += job.fingerprint + '\n';
    }
    // Covers the whole list, so that adding or removing a source counts as a change, not only
    // editing one.
    archive.fingerprint = Sha256(fingerprints);

    const auto stamp = m_stamps.find(archive.name);
    // A stamp alone is not enough: an archive deleted from the output must be built again.
    const bool known = stamp != m_stamps.end() && fs::exists(m_folders.output / archive.name);
    // Kept even when the sources changed, so that if they turn out broken the manifest can still
    // list the old archive.
    if (known) archive.hash = stamp->value("hash", "");
    archive.outdated = !known || stamp->value("sources", "") != archive.fingerprint;
  }

  // Pools the jobs of all outdated archives, so that cores left idle by a small archive can help
  // with a large one.
  void RunJobs() {
    std::vector<Job*> jobs;
    for (Archive& archive : m_archives) {
      if (!archive.outdated) continue;
      for (Job& job : archive.jobs) jobs.push_back(&job);
    }
    // Should this run be cut short, the next must not trust a stamp whose archive has been replaced.
    if (!jobs.empty()) fs::remove(m_folders.output / kStampsFile);
    ParallelFor(jobs.size(), [&](size_t index) { Run(*jobs[index], m_cache); });
  }

  void Write(Archive& archive) const {
    if (!archive.outdated) return;
    Entries entries;
    std::set<std::string> names;
    for (Job& job : archive.jobs) {
      if (!job.error.empty()) archive.errors.push_back(job.error);
      for (Entry& entry : job.entries) {
        if (!names.insert(entry.name).second) {
          archive.errors.push_back(FileError(job.source.path, "another source also gives " + entry.name).what());
        }
        entries.push_back(std::move(entry));
      }
    }
    // Returning here leaves both the old file and its hash untouched.
    if (!archive.errors.empty()) return;
    const std::string bytes = Zip(entries);
    archive.hash = Sha256(bytes);
    WriteIfChanged(m_folders.output / archive.name, bytes);
  }

  void WriteManifest() const {
    const fs::path folder = m_folders.output / "bundles";
    // Starts with the manifest itself, which the clean-up at the end would otherwise delete.
    std::set<fs::path> current = {folder / kManifestBundle};
    nlohmann::json bundles = nlohmann::json::array();
    for (const Archive& archive : m_archives) {
      const fs::path file = m_folders.output / archive.name;
      // The built-in archive is not a bundle and stays out.
      if (!archive.name.starts_with("bundles/") || archive.hash.empty()) continue;
      current.insert(file);
      bundles.push_back(
          {{"name", file.filename().string()}, {"hash", archive.hash}, {"dependencies", nlohmann::json::array()}});
    }
    const std::string manifest = nlohmann::json{{"bundles", bundles}}.dump(1);
    WriteIfChanged(folder / kManifestBundle, Zip({{"AssetBundleManifest.json", manifest}}));
    RemoveAllBut(folder, current);
  }

  void WriteStamps() const {
    nlohmann::json stamps = nlohmann::json::object();
    for (const Archive& archive : m_archives) {
      if (archive.hash.empty()) continue;
      // A broken archive is not stamped with its new fingerprint, so the next run tries it again
      // even if nothing has changed, while the hash still describes the file that was kept.
      stamps[archive.name] = {{"sources", archive.errors.empty() ? archive.fingerprint : ""}, {"hash", archive.hash}};
    }
    WriteIfChanged(m_folders.output / kStampsFile, stamps.dump(1));
  }

  void CopyServerFiles() const {
    std::set<fs::path> current;
    const auto copyFolder = [&](const fs::path& from, const fs::path& to) {
      for (const fs::path& file : ListFiles(from)) {
        const fs::path copy = to / file.lexically_relative(from);
        WriteIfChanged(copy, ReadFile(file));
        current.insert(copy);
      }
    };
    copyFolder(m_folders.content / "server", m_folders.output / "server");
    // The text master holds the built-in texts too.
    copyFolder(m_folders.content / "builtin" / "texts", m_folders.output / "server" / "builtin_texts");
    RemoveAllBut(m_folders.output / "server", current);
  }

  static void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& current) {
    for (const fs::path& file : ListFiles(folder)) {
      // Paths are compared as they are spelled, so `current` must be built from the same folder
      // path that is listed here.
      if (!current.contains(file)) fs::remove(file);
    }
  }

  Folders m_folders;
  Cache m_cache;
  // The last run's fingerprint and hash for each archive, by its name; only read after
  // FindArchives.
  nlohmann::json m_stamps;
  std::vector<Archive> m_archives;
};

}  // namespace

Report Pack(const Folders& folders) { return Packer(folders).Pack(); }

}  // namespace fk::pack
