// The user's settings that the plug-in's texts depend on, and the clock.
// Both stand in for what a workstation's system would answer.
#ifndef VORAX_PLUGIN_PLATFORM_SETTINGS_H
#define VORAX_PLUGIN_PLATFORM_SETTINGS_H

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorax_gui {

class Settings {
 public:
  // Where unset settings come from (the desktop, asked at every read);
  // nullopt: the platform's default.
  using Source = std::function<std::optional<std::string>(std::string_view name)>;

  Settings() = default;
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings();

  void SetSource(Source source);

  // The decimal mark of number texts: the injected one, else the source's
  // "decimal-separator", else ".".
  char DecimalSeparator() const;
  // Injects the mark; a change of the mark in force is broadcast.
  void SetDecimalSeparator(char mark);
  // Back to the source's mark (broadcast when that differs).
  void ClearDecimalSeparator();

  // Picture of dates in short form, "yyyy-mm-dd" by default.
  std::string ShortDateFormat() const;
  void SetShortDateFormat(std::string format);

  // The change notice: every listener runs when the mark in force changed
  // since the last notice. CheckForChange looks again (the source may have
  // changed its answer) and broadcasts when it did.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Settings* settings, int id) : settings_(settings), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();
    void Reset();

   private:
    Settings* settings_ = nullptr;
    int id_ = 0;
  };
  [[nodiscard]] Subscription OnChange(std::function<void()> listener);
  void CheckForChange();

 private:
  friend class Subscription;
  std::optional<std::string> FromSource(std::string_view name) const;
  void Unsubscribe(int id) { listeners_.erase(id); }

  Source source_;
  std::optional<char> decimal_separator_;
  std::optional<std::string> short_date_format_;
  char seen_separator_ = '.';
  int next_id_ = 1;
  std::map<int, std::function<void()>> listeners_;
};

// A point of civil time, as the clock shows it.
struct DateTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time.
  virtual DateTime Now() const = 0;
  // A steadily rising count of milliseconds, for measuring pauses.
  virtual int64_t TickMilliseconds() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  int64_t TickMilliseconds() const override;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  DateTime Now() const override { return now_; }
  int64_t TickMilliseconds() const override { return tick_; }
  void SetNow(const DateTime& now) { now_ = now; }
  void Advance(int64_t milliseconds) { tick_ += milliseconds; }

 private:
  DateTime now_{2000, 1, 1};
  int64_t tick_ = 0;
};

}  // namespace vorax_gui

#endif
