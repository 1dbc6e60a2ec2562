// Unformatted sequential records: the disk and in-memory files, the record writer and reader.
#include "common/binary/records.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace vorax {

namespace {

// Start of the messages below; bcnfr_retell relies on this wording to find the record number in a
// fault text.
std::string file_named(const std::string& name) { return "file '" + name + "'"; }

std::string errno_text(int e) { return std::strerror(e); }

}  // namespace

// ---------------------------------------------------------------- disk file

DiskBinaryFile::DiskBinaryFile(const std::string& path, Access access, bool truncate)
    : BinaryFile(path), access_(access) {
  if (access == Access::Read) {
    f_ = std::fopen(path.c_str(), "rb");
  } else if (truncate) {
    // Empties an existing file at once, or creates it.
    f_ = std::fopen(path.c_str(), "w+b");
  } else {
    // Opening leaves an existing file as it is; the first write cuts it.
    f_ = std::fopen(path.c_str(), "r+b");
    // Only a missing file is created; other failures, such as a refused permission, keep their
    // errno for the message below.
    if (f_ == nullptr && errno == ENOENT) f_ = std::fopen(path.c_str(), "w+b");
  }
  if (f_ == nullptr) {
    // Saved first, because building the message may change errno.
    const int e = errno;
    throw RecordFault("cannot open " + file_named(path) + (access == Access::Read ? " for reading: " : " for writing: ") +
                      errno_text(e));
  }
  struct stat st {};
  // Opening a directory for reading can succeed, so it is ruled out here. If fstat fails, st is
  // still all zero, the directory test is false and the errno text is used.
  if (fstat(fileno(f_), &st) != 0 || S_ISDIR(st.st_mode)) {
    const int e = errno;
    // Closed by hand, since the destructor does not run when a constructor throws.
    std::fclose(f_);
    f_ = nullptr;
    throw RecordFault("cannot open " + file_named(path) + ": " + (S_ISDIR(st.st_mode) ? "it is a directory" : errno_text(e)));
  }
  // From here on the size is tracked by write() and not asked again; RecordReader::next compares
  // announced lengths with it.
  size_ = static_cast<std::uint64_t>(st.st_size);
}

// A failure while closing is dropped here; call close() first where the last buffered bytes must
// be known to have been written.
DiskBinaryFile::~DiskBinaryFile() {
  if (f_ != nullptr) std::fclose(f_);
}

// The count covers finished records, so the one in progress is one higher.
void DiskBinaryFile::fail(const std::string& what) const {
  throw RecordFault(file_named(name()) + ", record " + std::to_string(records() + 1) + ": " + what);
}

// Called before each transfer. After opening, rewind() or to_end() last_ is None and the stream
// already stands at pos_, so no seek is made.
void DiskBinaryFile::seek_for(Last next) {
  if (f_ == nullptr) fail("the file is closed");
  // The C library asks for a positioning call between reading and writing.
  if (last_ != Last::None && last_ != next) {
    if (fseeko(f_, static_cast<off_t>(pos_), SEEK_SET) != 0) fail("seek failed: " + errno_text(errno));
  }
  last_ = next;
}

// A short result means the end of the file and is left to the caller to judge; only a stream error
// throws.
std::size_t DiskBinaryFile::read(std::span<std::byte> out) {
  if (access_ == Access::Write) throw std::logic_error(file_named(name()) + " is open for writing only");
  if (out.empty()) return 0;
  seek_for(Last::Read);
  const std::size_t n = std::fread(out.data(), 1, out.size(), f_);
  if (n < out.size() && std::ferror(f_)) fail("read failed: " + errno_text(errno));
  pos_ += n;
  return n;
}

void DiskBinaryFile::write(std::span<const std::byte> bytes) {
  if (access_ == Access::Read) throw std::logic_error(file_named(name()) + " is open for reading only");
  seek_for(Last::Write);
  const std::size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f_);
  if (n != bytes.size()) fail("write failed: " + errno_text(errno));
  pos_ += n;
  // Example: after a rewind of a 300-byte file, a 100-byte write leaves pos_ at 100 and cuts the
  // file there. Later writes find size_ equal to pos_ and skip this. The flush comes first because
  // ftruncate works on the descriptor, beneath the stream's buffer.
  if (size_ > pos_) {
    // A sequential write ends the file: records that followed are gone.
    if (std::fflush(f_) != 0) fail("write failed: " + errno_text(errno));
    if (ftruncate(fileno(f_), static_cast<off_t>(pos_)) != 0) fail("truncation failed: " + errno_text(errno));
  }
  size_ = pos_;
}

// Restarts the record count too, so that messages number from 1 again.
void DiskBinaryFile::rewind() {
  if (f_ == nullptr) fail("the file is closed");
  if (fseeko(f_, 0, SEEK_SET) != 0) fail("rewind failed: " + errno_text(errno));
  pos_ = 0;
  last_ = Last::None;
  reset_records();
}

void DiskBinaryFile::flush() {
  if (f_ != nullptr && std::fflush(f_) != 0) fail("write failed: " + errno_text(errno));
}

// flush() hands the stream's buffer to the system; fsync then asks for it to reach the device.
// Without the flush, buffered bytes would be missed.
void DiskBinaryFile::sync() {
  flush();
  if (f_ != nullptr && fsync(fileno(f_)) != 0) fail("write failed: " + errno_text(errno));
}

void DiskBinaryFile::to_end() {
  if (f_ == nullptr) fail("the file is closed");
  if (fseeko(f_, 0, SEEK_END) != 0) fail("seek failed: " + errno_text(errno));
  pos_ = size_;
  last_ = Last::None;
}

// A second call does nothing. f_ is cleared before fclose because the stream is gone even when
// closing fails, and the destructor must not close it again.
void DiskBinaryFile::close() {
  if (f_ == nullptr) return;
  std::FILE* f = f_;
  f_ = nullptr;
  if (std::fclose(f) != 0) throw RecordFault(file_named(name()) + ": closing failed: " + errno_text(errno));
}

// -------------------------------------------------------------- memory file

MemoryBinaryFile::MemoryBinaryFile(std::string name, std::string bytes)
    : BinaryFile(std::move(name)), bytes_(std::move(bytes)) {}

// pos_ never exceeds the size, as write() and rewind() keep it, so the subtraction cannot wrap. At
// the end the result is 0, as for the disk file.
std::size_t MemoryBinaryFile::read(std::span<std::byte> out) {
  const std::size_t n = std::min(out.size(), bytes_.size() - pos_);
  if (n > 0) std::memcpy(out.data(), bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

// Dropping what lies behind the position gives the same rule as on disk: a write ends the file.
void MemoryBinaryFile::write(std::span<const std::byte> bytes) {
  bytes_.resize(pos_);
  bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  pos_ = bytes_.size();
}

void MemoryBinaryFile::rewind() {
  pos_ = 0;
  reset_records();
}

// ------------------------------------------------------------------- writer

void RecordWriter::begin() {
  if (open_) throw std::logic_error(file_named(file_->name()) + ": a record was begun before the last one ended");
  // Room for the leading byte count, which is known only in end().
  buf_.assign(4, std::byte{0});
  open_ = true;
}

// The record is built in memory and handed over in one write, so one that is never ended leaves
// nothing in the file. A 12-byte payload becomes 20 bytes: the count 12, the payload and the count
// 12 again.
void RecordWriter::end() {
  require_open();
  const std::size_t payload = buf_.size() - 4;
  // Cleared before the checks, so that begin() works again after a fault.
  open_ = false;
  if (payload > static_cast<std::size_t>(std::numeric_limits<int4>::max())) {
    throw RecordFault(file_named(file_->name()) + ", record " + std::to_string(file_->records() + 1) + ": " +
                      std::to_string(payload) + " bytes do not fit a 4-byte record length");
  }
  const int4 count = static_cast<int4>(payload);
  std::memcpy(buf_.data(), &count, 4);
  buf_.resize(buf_.size() + 4);
  std::memcpy(buf_.data() + buf_.size() - 4, &count, 4);
  file_->write(buf_);
  // Counted only once written, which keeps the number right in the message of a failed write.
  file_->count_record();
  // A grid-sized record's buffer would otherwise stay for the whole run.
  if (buf_.capacity() > kKeptRecordBuffer) std::vector<std::byte>().swap(buf_);
}

void RecordWriter::require_open() const {
  if (!open_) throw std::logic_error(file_named(file_->name()) + ": record item written outside begin() and end()");
}

void RecordWriter::require_allocated(bool allocated) const {
  if (!allocated) throw std::logic_error(file_named(file_->name()) + ": an array that is not allocated was written");
}

// Works with an offset because resize may move the buffer.
void RecordWriter::append(const void* p, std::size_t n) {
  require_open();
  const std::size_t at = buf_.size();
  buf_.resize(at + n);
  if (n > 0) std::memcpy(buf_.data() + at, p, n);
}

void RecordWriter::item(const int4& v) { append(&v, 4); }

// A logical takes 4 bytes, with -1 for true; the reader tests the lowest bit, which is set in -1.
void RecordWriter::item(const bool& v) {
  const int4 w = v ? -1 : 0;
  append(&w, 4);
}

void RecordWriter::item(const real8& v) { append(&v, 8); }

// Same coding as a single logical, with the space reserved once: three flags add 12 bytes.
void RecordWriter::append_span(std::span<const bool> v) {
  require_open();
  const std::size_t at = buf_.size();
  buf_.resize(at + 4 * v.size());
  std::byte* p = buf_.data() + at;
  for (bool b : v) {
    const int4 w = b ? -1 : 0;
    std::memcpy(p, &w, 4);
    p += 4;
  }
}

// Pads or cuts to exactly n bytes: "abc" with n = 5 gains two blanks.
void RecordWriter::text(std::string_view s, std::size_t n) {
  require_open();
  const std::size_t at = buf_.size();
  buf_.resize(at + n, std::byte{' '});
  std::memcpy(buf_.data() + at, s.data(), std::min(n, s.size()));
}

// A record still open is discarded unwritten.
void RecordWriter::rewind() {
  open_ = false;
  file_->rewind();
}

// ------------------------------------------------------------------- reader

void RecordReader::fault(const std::string& what) const {
  throw RecordFault(file_named(file_->name()) + ", record " + std::to_string(number_) + ": " + what);
}

// False means a clean end, with not one byte left; an end anywhere inside a record is a fault. The
// old record is dropped first, so its items cannot be read after a failure.
bool RecordReader::next() {
  have_ = false;
  buf_.clear();
  pos_ = 0;
  const std::int64_t number = file_->records() + 1;
  std::byte head[4];
  const std::size_t got = file_->read(head);
  if (got == 0) return false;
  number_ = number;
  if (got < 4) fault("the file ends inside the leading byte count");
  int4 count = 0;
  std::memcpy(&count, head, 4);
  if (count < 0) fault("leading byte count " + std::to_string(count) + " is negative");
  const std::uint64_t left = file_->size() - file_->position();
  // Tested before the buffer grows, so that a damaged count cannot demand up to 2 GB. For a
  // 12-byte payload at least 16 bytes must follow. The sum is 64-bit, so the largest count plus 4
  // does not wrap.
  if (left < static_cast<std::uint64_t>(count) + 4) {
    fault("the file ends inside the record (" + std::to_string(count) + " bytes announced, " + std::to_string(left) +
          " bytes follow with the trailing count)");
  }
  buf_.resize(static_cast<std::size_t>(count));
  std::byte tail[4];
  // Catches a file that turns out shorter than its tracked size.
  if (file_->read(buf_) != buf_.size() || file_->read(tail) != 4) fault("the file ends inside the record");
  int4 trailer = 0;
  std::memcpy(&trailer, tail, 4);
  if (trailer != count) {
    fault("trailing byte count " + std::to_string(trailer) + " differs from the leading count " +
          std::to_string(count));
  }
  file_->count_record();
  have_ = true;
  return true;
}

// For callers that require a record: the end of the file becomes a fault carrying the missing
// record's number.
void RecordReader::begin() {
  if (!next()) {
    number_ = file_->records() + 1;
    fault("the file ends where the record should begin");
  }
}

// Items come off in order. A request past the end of the payload throws before anything is copied
// or pos_ moves.
void RecordReader::take(void* p, std::size_t n) {
  if (!have_) {
    // Number 0 means that nothing was read since the start or a rewind, a mistake of the program;
    // otherwise a failed read came before and it is a file fault.
    if (number_ == 0) throw std::logic_error(file_named(file_->name()) + ": record item read before any record");
    fault("no record to read items from");
  }
  if (n > remaining()) {
    fault("the record holds " + std::to_string(buf_.size()) + " bytes; " + std::to_string(n) +
          " more were asked for after byte " + std::to_string(pos_));
  }
  if (n > 0) std::memcpy(p, buf_.data() + pos_, n);
  pos_ += n;
}

void RecordReader::require_allocated(bool allocated) const {
  if (!allocated) throw std::logic_error(file_named(file_->name()) + ": an array that is not allocated was read into");
}

void RecordReader::item(int4& v) { take(&v, 4); }

// Only the lowest bit decides: -1 and 1 are true, 0 and 2 false.
void RecordReader::item(bool& v) {
  int4 w = 0;
  take(&w, 4);
  v = (w & 1) != 0;
}

void RecordReader::item(real8& v) { take(&v, 8); }

void RecordReader::take_span(std::span<bool> v) {
  // Tests the whole span first, so a short record leaves v untouched. The null pointer is never
  // used, since take() throws before copying.
  if (have_ && 4 * v.size() > remaining()) take(nullptr, 4 * v.size());  // reports the shortfall
  for (bool& b : v) item(b);
}

int4 RecordReader::get_int4() {
  int4 v = 0;
  item(v);
  return v;
}

bool RecordReader::get_logical() {
  bool v = false;
  item(v);
  return v;
}

real8 RecordReader::get_real8() {
  real8 v = 0;
  item(v);
  return v;
}

// Trailing blanks are kept; the result has n characters.
std::string RecordReader::text(std::size_t n) {
  std::string s(n, ' ');
  take(s.data(), n);
  return s;
}

// Back to the state before any record, so reading an item without a new begin() or next() is a
// logic error again.
void RecordReader::rewind() {
  file_->rewind();
  have_ = false;
  buf_.clear();
  pos_ = 0;
  number_ = 0;
}

}  // namespace vorax
