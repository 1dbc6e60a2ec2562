/*
 * Resolves each setting in a fixed order (injected value, source's answer, built-in default) and
 * tells listeners when the decimal mark in force changes. New marks and sources go through
 * CheckForChange, which compares against the last announced mark in seen_separator_. A
 * Subscription keeps its listener registered until it is reset or destroyed; it holds a plain
 * pointer, so the Settings must outlive it. The system clock takes dates from wall time and ticks
 * from a steady clock.
 */
#include "plugin/platform/settings.h"

#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

namespace vorax_gui {

namespace {
constexpr char kDefaultDecimalSeparator = '.';
constexpr const char* kDefaultShortDateFormat = "yyyy-mm-dd";
}  // namespace

Settings::~Settings() = default;

void Settings::SetSource(Source source) {
  source_ = std::move(source);
  CheckForChange();
}

std::optional<std::string> Settings::FromSource(std::string_view name) const {
  if (!source_) return std::nullopt;
  return source_(name);
}

char Settings::DecimalSeparator() const {
  if (decimal_separator_) return *decimal_separator_;
  const std::optional<std::string> answer = FromSource("decimal-separator");
  // The mark is a single char, so an answer such as "" or ",," falls through to the default.
  if (answer && answer->size() == 1) return (*answer)[0];
  return kDefaultDecimalSeparator;
}

void Settings::SetDecimalSeparator(char mark) {
  decimal_separator_ = mark;
  CheckForChange();
}

void Settings::ClearDecimalSeparator() {
  decimal_separator_.reset();
  CheckForChange();
}

std::string Settings::ShortDateFormat() const {
  if (short_date_format_) return *short_date_format_;
  const std::optional<std::string> answer = FromSource("short-date-format");
  if (answer && !answer->empty()) return *answer;
  return kDefaultShortDateFormat;
}

void Settings::SetShortDateFormat(std::string format) { short_date_format_ = std::move(format); }

Settings::Subscription Settings::OnChange(std::function<void()> listener) {
  const int id = next_id_++;
  listeners_.emplace(id, std::move(listener));
  return Subscription(this, id);
}

void Settings::CheckForChange() {
  const char mark = DecimalSeparator();
  if (mark == seen_separator_) return;
  // Stored before the listeners run, so a listener that calls CheckForChange finds nothing new and
  // starts no second round.
  seen_separator_ = mark;
  // A listener may subscribe or unsubscribe others while the notice runs.
  std::vector<int> ids;
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (int id : ids) {
    auto found = listeners_.find(id);
    if (found == listeners_.end()) continue;
    // The copy keeps the function alive if the listener unsubscribes itself, which erases its map
    // entry.
    std::function<void()> listener = found->second;
    listener();
  }
}

Settings::Subscription::Subscription(Subscription&& other) noexcept
    : settings_(std::exchange(other.settings_, nullptr)), id_(other.id_) {}

Settings::Subscription& Settings::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The old registration goes first; overwritten, its id would be lost and its listener would
    // stay in the map.
    Reset();
    settings_ = std::exchange(other.settings_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

Settings::Subscription::~Subscription() { Reset(); }

void Settings::Subscription::Reset() {
  if (settings_) settings_->Unsubscribe(id_);
  settings_ = nullptr;
}

DateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

int64_t SystemClock::TickMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace vorax_gui
