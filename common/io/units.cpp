// Units: every file of a program opened, reached, rewound and closed by its unit number.
#include "common/io/units.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace vorax {

namespace fs = std::filesystem;

namespace {

// Keeps one Entry per unit number in a map; the Entry owns the streams or record objects of that
// unit, on disk or in memory. Each open builds an Entry aside, has the unit's former file closed
// and installs the new Entry last, so a unit is found either complete or not at all. Access goes
// through entry(), which refuses a closed unit, and then through a check of the kind or access it
// was opened for. Closing takes the Entry out of the map before flushing it, so a unit is free
// again even when its data could not be written.
std::string file_named(const std::string& name) { return "file '" + name + "'"; }
std::string unit_text(int unit) { return "unit " + std::to_string(unit); }

// A text output file that an open with status Unknown leaves untouched: the
// first write after opening (or after a rewind) empties it and writes from the
// start, so a file that is never written keeps what it held.
class OutputFileBuf : public std::filebuf {
 public:
  OutputFileBuf* open_file(const std::string& path, bool keep_until_written) {
    path_ = path;
    // Opening with in | out neither creates nor empties a file, so it needs one that exists; out |
    // trunc creates or empties it at once.
    const auto mode = keep_until_written ? std::ios::in | std::ios::out : std::ios::out | std::ios::trunc;
    if (open(path, mode | std::ios::binary) == nullptr) return nullptr;
    pending_ = keep_until_written;
    return this;
  }
  bool restart() {
    // The buffered text must reach the file before the position goes back to 0. The file is not
    // emptied yet: 100 bytes written and then rewound stay 100 bytes until the next write.
    if (pubsync() != 0 || pubseekpos(0) == pos_type(off_type(-1))) return false;
    pending_ = true;
    return true;
  }
  const std::string& error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    // Single characters arrive here and blocks in xsputn(); both must pass start(), or new text
    // would be laid over the old. The end-of-file value makes the stream go bad, which
    // flush_entry() later turns into a fault with error() as the reason.
    if (!start()) return traits_type::eof();
    return std::filebuf::overflow(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (!start()) return 0;
    return std::filebuf::xsputn(s, n);
  }

 private:
  // The write position is already 0 here, after opening or restart(), so it is enough to cut the
  // file to length 0.
  bool start() {
    if (!pending_) return true;
    std::error_code ec;
    fs::resize_file(path_, 0, ec);
    if (ec) {
      error_ = "emptying it failed: " + ec.message();
      return false;
    }
    // Cleared only after success, so a write after a failed attempt tries to empty the file again
    // and never mixes with the old text.
    pending_ = false;
    return true;
  }

  std::string path_;
  std::string error_;
  bool pending_ = false;
};

// Decides which members of an Entry are set, and so which casts of `bin` are valid.
enum class Kind { TextOut, TextIn, Binary, MemoryText, MemoryBinary };

const char* kind_use(Kind k) {
  switch (k) {
    case Kind::TextOut: return "formatted output";
    case Kind::TextIn: return "formatted input";
    case Kind::MemoryText: return "formatted text in memory";
    default: return "unformatted records";
  }
}

}  // namespace

// TextOut sets outbuf and out, TextIn sets in, MemoryText sets mem, and the two binary kinds set
// bin, writer and reader; the other pointers stay null. Members are destroyed in reverse order, so
// a stream, writer or reader goes before the buffer or file it was built on. Keep that order.
struct Units::Entry {
  Kind kind{};
  std::string name;
  std::string key;  // full path of a disk file, empty in memory
  // Set only by open_binary(); units in memory keep ReadWrite and so pass the access checks of
  // both writer() and reader().
  Access access = Access::ReadWrite;
  std::unique_ptr<OutputFileBuf> outbuf;
  std::unique_ptr<std::ostream> out;
  std::unique_ptr<std::ifstream> in;
  std::unique_ptr<std::stringstream> mem;
  std::unique_ptr<BinaryFile> bin;
  std::unique_ptr<RecordWriter> writer;
  std::unique_ptr<RecordReader> reader;
};

// These are defined here because destroying or moving the map needs the complete Entry, which the
// header only declares.
Units::Units() = default;
Units::~Units() = default;
Units::Units(Units&&) noexcept = default;
Units& Units::operator=(Units&&) noexcept = default;

namespace {

// Gives different spellings of one path the same key: "a.dat" and "./a.dat" match. The weak form
// also takes a file that does not exist yet, as an output file may not.
std::string path_key(const std::string& name) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(name, ec), ec);
  return ec ? name : p.string();
}

void check_status(const std::string& name, Status status) {
  std::error_code ec;
  const auto st = fs::status(name, ec);
  const bool there = fs::exists(st);
  // The status query above reports through `ec` instead of throwing, so an empty name still gets
  // its own message here. Replace and Unknown ask only for a name that is not a directory.
  if (name.empty()) throw UnitFault("cannot open a file without a name");
  if (there && fs::is_directory(st)) throw UnitFault("cannot open " + file_named(name) + ": it is a directory");
  if (status == Status::Old && !there) throw UnitFault("cannot open " + file_named(name) + ": it does not exist");
  if (status == Status::New && there) throw UnitFault("cannot open " + file_named(name) + " as a new file: it exists");
}

}  // namespace

void Units::check_not_elsewhere(int unit, const std::string& key) const {
  for (const auto& [n, e] : units_) {
    // A unit may reopen its own file, hence n != unit. Units in memory have an empty key and never
    // conflict, even under equal names.
    if (n != unit && !e->key.empty() && e->key == key) {
      throw UnitFault("cannot open " + file_named(e->name) + " on " + unit_text(unit) + ": it is open on " + unit_text(n));
    }
  }
}

void Units::install(int unit, std::unique_ptr<Entry> e) {
  // Does nothing after the opens of disk files, which have closed the unit already; for the opens
  // in memory this is where the former file is closed. If that throws, the new entry is dropped
  // and the unit stays closed.
  close(unit);
  units_[unit] = std::move(e);
}

void Units::open_text_out(UnitNumber u, const std::string& name, Status status) {
  check_status(name, status);
  auto e = std::make_unique<Entry>();
  e->kind = Kind::TextOut;
  e->name = name;
  e->key = path_key(name);
  check_not_elsewhere(u.value(), e->key);
  // A missing file must not be opened in the keeping mode, which cannot create it; Unknown then
  // acts like Replace.
  const bool keep = status == Status::Unknown && fs::exists(name);
  // The former file is closed before the new one is opened, since both may be the same file with
  // text still in its buffer. If the opening then fails, the unit is left closed.
  close(u);
  e->outbuf = std::make_unique<OutputFileBuf>();
  // The library need not set errno on failure, so a stale value is cleared first; 0 afterwards
  // selects the general message.
  errno = 0;
  if (e->outbuf->open_file(name, keep) == nullptr) {
    // Copied at once, because building the message may change errno.
    const int err = errno;
    throw UnitFault("cannot open " + file_named(name) + " for writing: " +
                    (err != 0 ? std::strerror(err) : "the file system refused it"));
  }
  e->out = std::make_unique<std::ostream>(e->outbuf.get());
  install(u.value(), std::move(e));
}

void Units::open_text_in(UnitNumber u, const std::string& name) {
  check_status(name, Status::Old);
  auto e = std::make_unique<Entry>();
  e->kind = Kind::TextIn;
  e->name = name;
  e->key = path_key(name);
  check_not_elsewhere(u.value(), e->key);
  close(u);
  errno = 0;
  e->in = std::make_unique<std::ifstream>(name, std::ios::in | std::ios::binary);
  if (!e->in->is_open()) {
    const int err = errno;
    throw UnitFault("cannot open " + file_named(name) + " for reading: " +
                    (err != 0 ? std::strerror(err) : "the file system refused it"));
  }
  install(u.value(), std::move(e));
}

void Units::open_binary(UnitNumber u, const std::string& name, Status status, Access access) {
  check_status(name, status);
  // Both statuses leave an empty file, with nothing to read. The test comes before close(), so a
  // refused call leaves the unit as it was.
  if (access == Access::Read && (status == Status::Replace || status == Status::New)) {
    throw UnitFault("cannot open " + file_named(name) + " for reading as a new or replaced file");
  }
  auto e = std::make_unique<Entry>();
  e->kind = Kind::Binary;
  e->name = name;
  e->key = path_key(name);
  e->access = access;
  check_not_elsewhere(u.value(), e->key);
  close(u);
  try {
    e->bin = std::make_unique<DiskBinaryFile>(name, access, status == Status::Replace);
  } catch (const RecordFault& f) {
    // Rethrown as UnitFault because run_program() takes a RecordFault for a read fault, status 2,
    // while a file that cannot be opened ends with status 3.
    throw UnitFault(f.what());
  }
  e->writer = std::make_unique<RecordWriter>(*e->bin);
  e->reader = std::make_unique<RecordReader>(*e->bin);
  install(u.value(), std::move(e));
}

void Units::open_memory(UnitNumber u, std::string name, std::string text) {
  auto e = std::make_unique<Entry>();
  e->kind = Kind::MemoryText;
  e->name = std::move(name);
  e->mem = std::make_unique<std::stringstream>(std::ios::in | std::ios::out);
  e->mem->str(std::move(text));
  // Setting the text leaves the write position at its start, where output would overwrite it.
  // Moved to the end, output is appended, while reading begins at the first character.
  e->mem->seekp(0, std::ios::end);
  e->mem->seekg(0);
  install(u.value(), std::move(e));
}

void Units::open_memory_binary(UnitNumber u, std::string name, std::string bytes) {
  auto e = std::make_unique<Entry>();
  e->kind = Kind::MemoryBinary;
  // Copied, not moved: the name is still needed for the file object on the next line.
  e->name = name;
  e->bin = std::make_unique<MemoryBinaryFile>(std::move(name), std::move(bytes));
  e->writer = std::make_unique<RecordWriter>(*e->bin);
  e->reader = std::make_unique<RecordReader>(*e->bin);
  install(u.value(), std::move(e));
}

bool Units::is_open(UnitNumber u) const { return units_.count(u.value()) != 0; }

// `use` only completes the message. The reference holds until the unit is closed or reopened,
// which destroys the Entry.
Units::Entry& Units::entry(UnitNumber u, const char* use) {
  auto it = units_.find(u.value());
  if (it == units_.end()) throw UnitFault(unit_text(u.value()) + " is not open (" + use + ")");
  return *it->second;
}

const Units::Entry& Units::entry(UnitNumber u, const char* use) const {
  auto it = units_.find(u.value());
  if (it == units_.end()) throw UnitFault(unit_text(u.value()) + " is not open (" + use + ")");
  return *it->second;
}

std::string Units::name(UnitNumber u) const { return entry(u, "its name was asked for").name; }

bool Units::exists(const std::string& name) const {
  std::error_code ec;
  const auto st = fs::status(name, ec);
  return fs::exists(st) && !fs::is_directory(st);
}

namespace {
// Being noreturn, it can end functions that return a reference without a return statement after
// it.
[[noreturn]] void wrong_use(int unit, const std::string& name, Kind kind, const char* use) {
  throw UnitFault(unit_text(unit) + " (" + file_named(name) + ") is open for " + kind_use(kind) + ", not for " + use);
}
}  // namespace

std::ostream& Units::out(UnitNumber u) {
  Entry& e = entry(u, "formatted output");
  if (e.kind == Kind::TextOut) return *e.out;
  if (e.kind == Kind::MemoryText) return *e.mem;
  wrong_use(u.value(), e.name, e.kind, "formatted output");
}

std::istream& Units::in(UnitNumber u) {
  Entry& e = entry(u, "formatted input");
  if (e.kind == Kind::TextIn) return *e.in;
  if (e.kind == Kind::MemoryText) return *e.mem;
  wrong_use(u.value(), e.name, e.kind, "formatted input");
}

RecordWriter& Units::writer(UnitNumber u) {
  Entry& e = entry(u, "writing records");
  // The writer exists for both binary kinds and no other, so a null pointer means a text unit.
  if (!e.writer) wrong_use(u.value(), e.name, e.kind, "writing records");
  if (e.access == Access::Read) throw UnitFault(unit_text(u.value()) + " (" + file_named(e.name) + ") is open for reading only");
  return *e.writer;
}

RecordReader& Units::reader(UnitNumber u) {
  Entry& e = entry(u, "reading records");
  if (!e.reader) wrong_use(u.value(), e.name, e.kind, "reading records");
  if (e.access == Access::Write) throw UnitFault(unit_text(u.value()) + " (" + file_named(e.name) + ") is open for writing only");
  return *e.reader;
}

void Units::rewind(UnitNumber u) {
  Entry& e = entry(u, "rewind");
  switch (e.kind) {
    case Kind::TextOut:
      e.out->flush();
      if (!e.outbuf->restart()) throw UnitFault("rewinding " + file_named(e.name) + " failed");
      break;
    case Kind::TextIn:
      // A read that hit the end leaves the fail bit set, and seekg() does nothing on a failed
      // stream; so clear() comes first.
      e.in->clear();
      e.in->seekg(0);
      break;
    case Kind::MemoryText:
      // out() and in() share this one stream, so clearing it also lets output go on after a read
      // to the end. Only the read position moves; later output is still appended.
      e.mem->clear();
      e.mem->seekg(0);
      break;
    case Kind::Binary:
    case Kind::MemoryBinary:
      try {
        e.reader->rewind();
      } catch (const RecordFault& f) {
        throw UnitFault(f.what());
      }
      break;
  }
}

void Units::write_replacing(UnitNumber u, const std::function<void(RecordWriter&)>& write) {
  Entry& e = entry(u, "writing records");
  if (e.kind != Kind::Binary && e.kind != Kind::MemoryBinary) wrong_use(u.value(), e.name, e.kind, "writing records");
  if (e.access == Access::Read)
    throw UnitFault(unit_text(u.value()) + " (" + file_named(e.name) + ") is open for reading only");
  if (e.kind == Kind::MemoryBinary) {
    e.writer->rewind();
    write(*e.writer);
    return;
  }
  // Beside the target, so that the rename stays within one directory: "run.dat" is written as
  // "run.dat.tmp".
  const std::string temp = e.name + ".tmp";
  try {
    DiskBinaryFile f(temp, Access::Write, true);
    RecordWriter w(f);
    write(w);
    // Synced before the rename, so that the new name does not come to stand for data not yet on
    // the disk. Leaving the block also ends `w` and `f` before the file is renamed.
    f.sync();
    f.close();
  } catch (...) {
    std::error_code ec;
    fs::remove(temp, ec);
    throw;
  }
  // The old file's data are superseded: a failure to close it changes nothing.
  try {
    // Closed before the rename, since some systems refuse to replace an open file.
    static_cast<DiskBinaryFile&>(*e.bin).close();
  } catch (const RecordFault&) {
  }
  std::error_code ec;
  fs::rename(temp, e.name, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw RecordFault("replacing " + file_named(e.name) + " by " + file_named(temp) + " failed: " + ec.message());
  }
  // Opened without emptying, the last argument being false, and placed at the end so that further
  // records follow the new ones.
  auto fresh = std::make_unique<DiskBinaryFile>(e.name, e.access, false);
  fresh->to_end();
  e.writer = std::make_unique<RecordWriter>(*fresh);
  e.reader = std::make_unique<RecordReader>(*fresh);
  // Moving the pointer does not move the file object, so the new writer and reader stay valid.
  // They are replaced first, so that none is left on the old file when this assignment destroys
  // it.
  e.bin = std::move(fresh);
}

namespace {

void flush_entry(Units::Entry& e) {
  if (e.kind == Kind::TextOut) {
    e.out->flush();
    // The stream's state is sticky: a write that failed long before shows here, not only a failure
    // of this flush. Input and memory units have nothing to flush.
    if (!*e.out) {
      const std::string why = e.outbuf->error().empty() ? "a write failed" : e.outbuf->error();
      throw UnitFault("writing " + file_named(e.name) + " failed: " + why);
    }
  } else if (e.kind == Kind::Binary) {
    try {
      e.bin->flush();
    } catch (const RecordFault& f) {
      throw UnitFault(f.what());
    }
  }
}

// Flushes and closes the file; throws UnitFault when its data did not reach it.
void close_entry(Units::Entry& e) {
  flush_entry(e);
  if (e.kind == Kind::TextOut) {
    // The buffer is closed directly, as a plain ostream has no close(); this also reports text
    // that fails to go out at the last moment.
    if (e.outbuf->close() == nullptr) throw UnitFault("closing " + file_named(e.name) + " failed");
  } else if (e.kind == Kind::TextIn) {
    e.in->close();
  } else if (e.kind == Kind::Binary) {
    try {
      // The cast holds because open_binary() and write_replacing() give a Binary entry nothing but
      // a DiskBinaryFile.
      static_cast<DiskBinaryFile&>(*e.bin).close();
    } catch (const RecordFault& f) {
      throw UnitFault(f.what());
    }
  }
}

}  // namespace

void Units::flush(UnitNumber u) { flush_entry(entry(u, "flush")); }

void Units::flush_all() {
  // Goes by ascending unit number and ends at the first fault, unlike close_all().
  for (auto& [n, e] : units_) flush_entry(*e);
}

void Units::close(UnitNumber u, Disposition disposition) {
  auto it = units_.find(u.value());
  if (it == units_.end()) return;
  std::unique_ptr<Entry> e = std::move(it->second);
  // Erased before anything can throw. close_all() relies on this: its loop takes the first unit
  // each time and would not end if a failing one stayed in the map.
  units_.erase(it);
  // Units in memory have no key, so Delete just drops their content.
  const bool on_disk = !e->key.empty();
  if (disposition == Disposition::Keep) {
    close_entry(*e);
    return;
  }
  // A file about to be removed need not have reached the disk whole.
  try {
    close_entry(*e);
  } catch (const UnitFault&) {
  }
  if (on_disk) {
    std::error_code ec;
    // A file that is already gone is no error here.
    fs::remove(e->name, ec);
    if (ec) throw UnitFault("deleting " + file_named(e->name) + " failed: " + ec.message());
  }
}

void Units::close_all() {
  std::string first;
  while (!units_.empty()) {
    try {
      close(units_.begin()->first);
    } catch (const UnitFault& f) {
      // Later messages are dropped; the first one is thrown once the map is empty.
      if (first.empty()) first = f.what();
    }
  }
  if (!first.empty()) throw UnitFault(first);
}

std::string Units::memory_text(UnitNumber u) const {
  const Entry& e = entry(u, "memory text");
  if (e.kind != Kind::MemoryText) wrong_use(u.value(), e.name, e.kind, "formatted text in memory");
  // The whole text, wherever the read position stands.
  return e.mem->str();
}

std::string Units::memory_bytes(UnitNumber u) const {
  const Entry& e = entry(u, "memory records");
  if (e.kind != Kind::MemoryBinary) wrong_use(u.value(), e.name, e.kind, "records in memory");
  return static_cast<const MemoryBinaryFile&>(*e.bin).bytes();
}

}  // namespace vorax
