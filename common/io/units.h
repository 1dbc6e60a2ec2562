// The numbered unit table: every file of a program is opened, reached and closed
// here by its unit number.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "common/binary/records.h"

namespace vorax {

// A file that cannot be opened or closed, or a unit used in a way it was not
// opened for. The message names the file or unit and the reason.
class UnitFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Old: must exist. New: must not exist. Replace: emptied or created. Unknown:
// created when missing, otherwise left as it is until the first write, which
// writes from the start and ends the file there.
enum class Status { Old, New, Replace, Unknown };
enum class Disposition { Keep, Delete };

// A unit number, given as an int or as a program's own enum of units.
class UnitNumber {
 public:
  UnitNumber(int n) : n_(n) {}  // NOLINT: implicit on purpose
  template <class E>
    requires std::is_enum_v<E>
  UnitNumber(E e) : n_(static_cast<int>(e)) {}  // NOLINT
  int value() const { return n_; }

 private:
  int n_;
};

class Units {
 public:
  Units();
  ~Units();
  Units(Units&&) noexcept;
  Units& operator=(Units&&) noexcept;

  // Each open closes (keeping) whatever file the unit had, and refuses a file that
  // is open on another unit. Failures throw UnitFault.
  void open_text_out(UnitNumber u, const std::string& name, Status status = Status::Unknown);
  void open_text_in(UnitNumber u, const std::string& name);
  void open_binary(UnitNumber u, const std::string& name, Status status, Access access);
  // Units without a file: text written with out() can be read back with in().
  void open_memory(UnitNumber u, std::string name = {}, std::string text = {});
  void open_memory_binary(UnitNumber u, std::string name = {}, std::string bytes = {});

  bool is_open(UnitNumber u) const;
  // The file name as opened.
  std::string name(UnitNumber u) const;
  // An existing file that is not a directory.
  bool exists(const std::string& name) const;

  std::ostream& out(UnitNumber u);
  std::ostream& operator[](UnitNumber u) { return out(u); }
  std::istream& in(UnitNumber u);
  RecordWriter& writer(UnitNumber u);
  RecordReader& reader(UnitNumber u);

  // Gives the binary unit's file a new content without a moment in which
  // neither the old nor the new one is whole: `write` writes the records to a
  // temporary file beside it (its name followed by ".tmp"), which, once on the
  // disk, is renamed over the unit's file; the unit then holds the new file,
  // positioned at its end. When anything fails the temporary file is removed,
  // the unit's file is left as it was and the fault (RecordFault) goes on. A
  // unit in memory is rewound and written.
  void write_replacing(UnitNumber u, const std::function<void(RecordWriter&)>& write);

  // Back to the start: binary and text units; for text output the next write
  // starts the file anew.
  void rewind(UnitNumber u);
  void flush(UnitNumber u);
  void flush_all();
  // Closing a unit that is not open does nothing. Delete removes the file.
  void close(UnitNumber u, Disposition disposition = Disposition::Keep);
  // Closes every unit, keeping its file; goes on past a failing unit and then
  // throws for the first failure.
  void close_all();

  std::string memory_text(UnitNumber u) const;
  std::string memory_bytes(UnitNumber u) const;

  struct Entry;

 private:
  Entry& entry(UnitNumber u, const char* use);
  const Entry& entry(UnitNumber u, const char* use) const;
  void check_not_elsewhere(int unit, const std::string& key) const;
  void install(int unit, std::unique_ptr<Entry> e);

  std::map<int, std::unique_ptr<Entry>> units_;
};

}  // namespace vorax
