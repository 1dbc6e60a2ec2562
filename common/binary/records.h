// Unformatted sequential files: every record is a 4-byte little-endian byte count,
// the payload and the same count again; items follow without padding (4-byte
// integers, 4-byte logicals true = -1, 8-byte reals, blank-padded texts, arrays
// whole with the first index fastest).
//
// One layout function drives both directions:
//   template <RecordIO IO> void layout(IO& io, State& s) { io.record(s.nx, s.ny, s.title); }
// RecordWriter::item takes its argument by const reference and appends it,
// RecordReader::item takes it by reference and fills it.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/array/array.h"
#include "common/array/text.h"
#include "common/array/types.h"

namespace vorax {

static_assert(std::endian::native == std::endian::little,
              "record items are copied as they lie in memory, which is the file's little-endian order");
static_assert(sizeof(double) == 8 && sizeof(int4) == 4);

// A damaged or unreadable binary file, or a failed write: ends the program.
// The message is one line naming the file and the record.
class RecordFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of one sequential file. Like a sequential file of the run-time
// library, a write leaves the file ending right after what it wrote, so a write
// after a rewind leaves only the new records.
class BinaryFile {
 public:
  virtual ~BinaryFile() = default;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  const std::string& name() const { return name_; }
  // Reads up to out.size() bytes; fewer only at the end of the file.
  virtual std::size_t read(std::span<std::byte> out) = 0;
  virtual void write(std::span<const std::byte> bytes) = 0;
  virtual void rewind() = 0;
  virtual void flush() = 0;
  virtual std::uint64_t position() const = 0;
  virtual std::uint64_t size() const = 0;

  // Records passed since the start of the file (read or written).
  std::int64_t records() const { return records_; }
  void count_record() { ++records_; }

 protected:
  explicit BinaryFile(std::string name) : name_(std::move(name)) {}
  void reset_records() { records_ = 0; }

 private:
  std::string name_;
  std::int64_t records_ = 0;
};

enum class Access { Read, Write, ReadWrite };

// A file on disk. Opening never empties it unless `truncate` is given; a missing
// file is created when it may be written.
class DiskBinaryFile final : public BinaryFile {
 public:
  // Throws RecordFault naming the file and the reason when it cannot be opened.
  DiskBinaryFile(const std::string& path, Access access, bool truncate);
  ~DiskBinaryFile() override;

  std::size_t read(std::span<std::byte> out) override;
  void write(std::span<const std::byte> bytes) override;
  void rewind() override;
  void flush() override;
  std::uint64_t position() const override { return pos_; }
  std::uint64_t size() const override { return size_; }
  // Flushes and closes; throws RecordFault when buffered data could not be written.
  void close();
  // Flushes and waits until the data is on the disk; throws RecordFault when
  // it could not be written.
  void sync();
  // Goes to the end of the file, after its last record.
  void to_end();

 private:
  enum class Last { None, Read, Write };
  void seek_for(Last next);
  [[noreturn]] void fail(const std::string& what) const;

  std::FILE* f_ = nullptr;
  Access access_;
  Last last_ = Last::None;
  std::uint64_t pos_ = 0;
  std::uint64_t size_ = 0;
};

// A file held in memory, for tests and for scratch data.
class MemoryBinaryFile final : public BinaryFile {
 public:
  explicit MemoryBinaryFile(std::string name = {}, std::string bytes = {});

  std::size_t read(std::span<std::byte> out) override;
  void write(std::span<const std::byte> bytes) override;
  void rewind() override;
  void flush() override {}
  std::uint64_t position() const override { return pos_; }
  std::uint64_t size() const override { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

namespace detail {
template <class T>
inline constexpr bool kRecordArrayElement =
    std::is_same_v<T, int4> || std::is_same_v<T, real8> || std::is_same_v<T, bool>;
template <class T>
inline constexpr bool kRecordSpanElement = kRecordArrayElement<T> || std::is_same_v<T, char>;
}  // namespace detail

// Builds one record in a buffer and writes it, framed, in one call.
class RecordWriter {
 public:
  explicit RecordWriter(BinaryFile& file) : file_(&file) {}

  void begin();
  // Writes the record begun by begin(); throws RecordFault when the write fails.
  void end();
  template <class... T>
  void record(const T&... items) {
    begin();
    (item(items), ...);
    end();
  }

  void item(const int4& v);
  void item(const bool& v);  // -1 or 0
  void item(const real8& v);
  template <std::size_t N>
  void item(const Text<N>& t) {
    append(t.data(), N);
  }
  // A span of char is a text of exactly that many characters.
  template <class T, std::size_t E>
    requires detail::kRecordSpanElement<std::remove_const_t<T>>
  void item(std::span<T, E> v) {
    append_span(std::span<const std::remove_const_t<T>>(v.data(), v.size()));
  }
  template <class T, int R>
  void item(const Array<T, R>& a) {
    static_assert(detail::kRecordArrayElement<T>, "records hold arrays of int4, real8 or logicals");
    require_allocated(a.allocated());
    append_span(a.flat());
  }
  // Anything else (a size_t, a float, a string literal) is a mistake, not a conversion.
  template <class T>
  void item(const T&) = delete;

  // `s` blank-padded or cut to n characters.
  void text(std::string_view s, std::size_t n);

  // Back to the start of the file: the next record written is the first one left.
  void rewind();
  // Payload bytes of the record being built.
  std::size_t size() const { return open_ ? buf_.size() - 4 : 0; }
  BinaryFile& file() { return *file_; }

 private:
  void append(const void* p, std::size_t n);
  void append_span(std::span<const int4> v) { append(v.data(), v.size_bytes()); }
  void append_span(std::span<const real8> v) { append(v.data(), v.size_bytes()); }
  void append_span(std::span<const char> v) { append(v.data(), v.size()); }
  void append_span(std::span<const bool> v);
  void require_open() const;
  void require_allocated(bool allocated) const;

  static constexpr std::size_t kKeptRecordBuffer = std::size_t{1} << 20;

  BinaryFile* file_;
  std::vector<std::byte> buf_;  // leading count, payload, then the trailing count
  bool open_ = false;
};

// Reads one record at a time and hands out its items in order.
class RecordReader {
 public:
  explicit RecordReader(BinaryFile& file) : file_(&file) {}

  // Reads the next record; false at the end of the file at a record boundary.
  // Throws RecordFault when the file ends inside a record or the trailing count
  // differs from the leading one.
  bool next();
  // As next(), but the end of the file is a fault too.
  void begin();
  // The unread rest of a record is passed over.
  void end() {}
  template <class... T>
  void record(T&&... items) {
    begin();
    (item(std::forward<T>(items)), ...);
    end();
  }

  // Each throws RecordFault when the record holds fewer bytes than asked for.
  void item(int4& v);
  void item(bool& v);  // lowest bit: a stored 2 is false
  void item(real8& v);
  template <std::size_t N>
  void item(Text<N>& t) {
    take(t.data(), N);
  }
  template <class T, std::size_t E>
    requires detail::kRecordSpanElement<T>
  void item(std::span<T, E> v) {
    take_span(std::span<T>(v.data(), v.size()));
  }
  template <class T, int R>
  void item(Array<T, R>& a) {
    static_assert(detail::kRecordArrayElement<T>, "records hold arrays of int4, real8 or logicals");
    require_allocated(a.allocated());
    take_span(a.flat());
  }

  int4 get_int4();
  bool get_logical();
  real8 get_real8();
  std::string text(std::size_t n);

  void rewind();
  // Payload bytes of the current record, and those not yet read.
  std::size_t size() const { return buf_.size(); }
  std::size_t remaining() const { return buf_.size() - pos_; }
  // Number of the current record in the file, from 1; 0 before the first.
  std::int64_t record_number() const { return number_; }
  BinaryFile& file() { return *file_; }

 private:
  void take(void* p, std::size_t n);
  void take_span(std::span<int4> v) { take(v.data(), v.size_bytes()); }
  void take_span(std::span<real8> v) { take(v.data(), v.size_bytes()); }
  void take_span(std::span<char> v) { take(v.data(), v.size()); }
  void take_span(std::span<bool> v);
  [[noreturn]] void fault(const std::string& what) const;
  void require_allocated(bool allocated) const;

  BinaryFile* file_;
  std::vector<std::byte> buf_;
  std::size_t pos_ = 0;
  std::int64_t number_ = 0;
  bool have_ = false;
};

// What a layout function may ask of its record stream.
template <class IO>
concept RecordIO = requires(IO& io, int4& i, bool& b, real8& d, Text<1>& t, Array<real8, 1>& a) {
  io.begin();
  io.end();
  io.item(i);
  io.item(b);
  io.item(d);
  io.item(t);
  io.item(a);
};

static_assert(RecordIO<RecordWriter> && RecordIO<RecordReader>);

}  // namespace vorax
