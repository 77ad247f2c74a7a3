// How each wire type is written and read. Only the codec tables include this.
#pragma once

#include <algorithm>

#include "net/records/formatter.h"
#include "net/records/wire_reader.h"
#include "net/records/wire_writer.h"

namespace fk {
namespace codec {

// A record without keys travels as an empty array instead of a map.
template <class Record>
constexpr bool kIsKeyless = std::is_empty_v<Record>;

// Stands in for the encoder on a first pass over `Keys`, because a MessagePack map states its
// entry count before its entries.
struct KeyCounter {
  std::size_t count = 0;
  void operator()(const char*, const auto&) { ++count; }
};

struct Encoder {
  WireWriter out;

  void operator()(std::string_view key, const auto& value) {
    out.String(key);
    Write(value);
  }

  void Write(bool value) { out.Bool(value); }
  void Write(int value) { out.Int(value); }
  void Write(float value) { out.Float(value); }
  void Write(double value) { out.Double(value); }
  void Write(const std::string& text) { out.String(text); }
  void Write(const Bytes& bytes) { out.Binary(bytes); }
  // Holds bytes that are already MessagePack, such as those the `AnyMap` reader keeps, so they
  // must not be wrapped as a binary value.
  void Write(const EncodedValue& value) { out.Encoded(value.Encoding); }

  void Write(const AnyMap& map) {
    out.MapHeader(map.size());
    for (const auto& [name, value] : map) {
      out.String(name);
      std::visit([this](const auto& held) { this->Write(held); }, value);
    }
  }

  template <class T>
  void WriteOrNil(const T* value) {
    value ? Write(*value) : out.Nil();
  }

  template <class T>
  void Write(const std::optional<T>& value) {
    WriteOrNil(value ? &*value : nullptr);
  }

  template <class T>
  void Write(const WireList<T>& list) {
    if (list.IsNil()) return out.Nil();
    // Nil places are counted apart from the elements: 3 elements and 2 nils need a header of 5,
    // matching the places written below.
    out.ArrayHeader(list.size() + list.NilPositions().size());
    list.ForEachPlace([this](const T* element) { WriteOrNil(element); });
  }

  template <class Record>
  void Write(const Record& record) {
    if constexpr (kIsKeyless<Record>) {
      out.ArrayHeader(0);
    } else {
      KeyCounter keys;
      // `Keys` runs twice, so it must name the same fields both times, or the header would
      // disagree with the entries that follow.
      Record::Keys(record, keys);
      out.MapHeader(keys.count);
      Record::Keys(record, *this);
    }
  }
};

struct Decoder {
  WireReader in;

  // Reads the value of one map entry into the field of that key, if the record has one.
  struct Entry {
    Decoder& decoder;
    std::string_view key;
    bool known = false;

    // Runs for each field of the record and doesn't stop at a match, so a name listed twice would
    // read two values for one entry.
    void operator()(std::string_view name, auto& field) {
      if (name != key) return;
      known = true;
      decoder.Read(field);
    }
  };

  void Read(bool& value) { value = in.Bool(); }
  void Read(int& value) { value = in.Int(); }
  void Read(float& value) { value = in.Float(); }
  void Read(double& value) { value = in.Double(); }
  void Read(std::string& text) { text = in.String(); }
  void Read(Bytes& bytes) { bytes = Copy(in.Binary()); }

  void Read(AnyMap& map) {
    for (std::size_t left = in.MapHeader(); left > 0; --left) {
      AnyValue& value = map[std::string(in.String())];
      // Text is decoded; any other value, nil included, stays in its encoded form. A repeated key
      // overwrites the earlier value.
      value = in.AtString() ? AnyValue(std::string(in.String())) : EncodedValue{Copy(in.Skip())};
    }
  }

  template <class T>
  void Read(std::optional<T>& value) {
    // A value that is not nil starts from a fresh default, so keys absent from the input keep the
    // field's initial value.
    in.TryNil() ? value.reset() : Read(value.emplace());
  }

  template <class T>
  void Read(WireList<T>& list) {
    list = WireList<T>();
    if (in.TryNil()) return;
    list = WireList<T>::Empty();
    // A row is far larger than the one byte that may stand for it, so a header alone reserves only so much.
    constexpr std::size_t kMostReserved = 1 << 16;
    const std::size_t count = in.ArrayHeader();
    // A claimed count of 1,000,000 reserves 65,536 places; the list grows past that only as
    // elements are really read.
    list.Reserve(std::min(count, kMostReserved));
    for (std::size_t left = count; left > 0; --left) {
      // An `int` list has no nil places, so a nil there goes to the integer reader.
      !std::is_same_v<T, int>&& in.TryNil() ? list.AddNil() : Read(list.Add());
    }
  }

  template <class Record>
  void Read(Record& record) {
    if constexpr (kIsKeyless<Record>) {
      for (std::size_t left = in.ArrayHeader(); left > 0; --left) in.Skip();
    } else {
      for (std::size_t left = in.MapHeader(); left > 0; --left) {
        Entry entry{*this, in.String()};
        Record::Keys(record, entry);
        // An unknown key's value must still be passed over, or the next key would be read from the
        // middle of it.
        if (!entry.known) in.Skip();
      }
    }
  }

  static Bytes Copy(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
};

}  // namespace codec

template <class Record>
std::size_t Formatter<Record>::Serialize(Bytes& buffer, const Record* record) {
  // The buffer may already hold data: growing from 10 bytes to 25 returns 15.
  const std::size_t start = buffer.size();
  codec::Encoder{WireWriter(buffer)}.WriteOrNil(record);
  return buffer.size() - start;
}

template <class Record>
std::optional<Record> Formatter<Record>::Deserialize(ByteView bytes, std::size_t& consumed) {
  codec::Decoder decoder{WireReader(bytes)};
  std::optional<Record> record;
  decoder.Read(record);
  // Set only after a successful read; when decoding throws, the caller's value is left unchanged.
  consumed = decoder.in.Position();
  return record;
}

}  // namespace fk
