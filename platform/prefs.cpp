/*
 * Keeps preferences in memory, checks them against their rules when they are read, and passes
 * changes to a backend in batches. The store loads everything once; after that, reads are answered
 * from values_, while each write goes to both values_ and pending_. Commit hands pending_ over and
 * empties it only on success. Rules never alter what is stored: a bad value is corrected only in
 * what the reader gets.
 */
#include "platform/prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/log.h"

namespace {
// A string reader accepts both text kinds, since a Number is stored as text too.
template <class T>
bool RuleReads(PrefRule::Kind kind) {
  if constexpr (std::is_same_v<T, int32_t>) return kind == PrefRule::Kind::Int;
  if constexpr (std::is_same_v<T, float>) return kind == PrefRule::Kind::Float;
  if constexpr (std::is_same_v<T, std::string>)
    return kind == PrefRule::Kind::Text || kind == PrefRule::Kind::Number;
}

template <class T>
const char* TypeName() {
  return PrefTypeName(PrefValue(T{}));
}

std::string Range(const PrefRule& rule) {
  return std::to_string(rule.min) + " to " + std::to_string(rule.max);
}

// A decimal integer with an optional minus sign, nothing else; one too long for 64 bits is below
// or above every range, by its sign.
enum class Decimal { Number, NotANumber, Below, Above };
// Sets `value` only when it returns Number. "-5" gives -5, "+5" and " 5" are NotANumber, and a
// minus sign followed by thirty nines is Below.
Decimal ParseDecimal(const std::string& text, int64_t& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first == last || (*first == '-' && first + 1 == last)) return Decimal::NotANumber;
  // Checks every character after the sign, because from_chars would accept "12abc" and merely stop
  // at the letter.
  if (!std::all_of(first + (*first == '-'), last, [](char c) { return c >= '0' && c <= '9'; }))
    return Decimal::NotANumber;
  auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) return *first == '-' ? Decimal::Below : Decimal::Above;
  return end == last && error == std::errc() ? Decimal::Number : Decimal::NotANumber;
}
}  // namespace

// A refused commit leaves `stored` untouched. Clearing comes before the writes, which were made
// after the delete-all.
bool MemoryPrefBackend::Commit(const PrefChanges& changes) {
  if (failCommits) return false;
  if (changes.clearFirst) stored.clear();
  for (const auto& [key, value] : changes.writes) stored[key] = value;
  ++commits;
  return true;
}

// Families are tried in the order they were added, prefixes before suffixes. The result points
// into the rule tables, so adding a family may invalidate it.
const PrefRule* PrefRules::Find(const std::string& key) const {
  if (auto it = exact_.find(key); it != exact_.end()) return &it->second;
  for (const auto& [prefix, rule] : prefixes_)
    if (key.starts_with(prefix)) return &rule;
  for (const auto& [suffix, rule] : suffixes_)
    if (key.ends_with(suffix)) return &rule;
  return nullptr;
}

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
  values_ = backend_->Load();
}

// Finds the default first, then the stored value, then judges that value by the rule. The default
// itself is not checked against the range.
template <class T>
T PrefStore::Read(const std::string& key, std::optional<T> def) const {
  const PrefRule* rule = rules_.Find(key);
  if (rule && !RuleReads<T>(rule->kind)) rule = nullptr;  // a reader of another type has no rule here
  // Stays in use when the caller gives no default and the rule's fallback holds another type, as
  // with a text rule left at its int 0, which reads as "".
  T fallback{};
  if (def)
    fallback = *def;
  else if (const T* own = rule ? std::get_if<T>(&rule->fallback) : nullptr)
    fallback = *own;

  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const T* stored = std::get_if<T>(&it->second);
  // Without a rule, a value of another type gives way to the default with no log line.
  if (!rule) return stored ? *stored : fallback;
  const std::string readAs = "; read as " + PrefValueText(PrefValue(fallback));
  if (!stored) {
    ReportOnce(key,
               std::string("is stored as ") + PrefTypeName(it->second) + ", not " + TypeName<T>() + readAs);
    return fallback;
  }

  if constexpr (std::is_same_v<T, int32_t>) {
    if (*stored >= rule->min && *stored <= rule->max) return *stored;
    // With a range of 0 to 10, a stored 14 reads as 10 when the rule clamps, else as the default.
    const T bound = static_cast<T>(*stored < rule->min ? rule->min : rule->max);
    const T value = rule->clamp ? bound : fallback;
    ReportOnce(key, "holds " + std::to_string(*stored) + ", outside " + Range(*rule) + "; read as " +
                        std::to_string(value));
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    const double v = *stored;
    // A NaN fails both comparisons and so goes on to be reported.
    if (v >= static_cast<double>(rule->min) && v <= static_cast<double>(rule->max)) return *stored;
    // A NaN has no nearest bound.
    const T value = rule->clamp && !std::isnan(v)
                        ? static_cast<T>(v < static_cast<double>(rule->min) ? rule->min : rule->max)
                        : fallback;
    ReportOnce(key, "holds " + PrefValueText(*stored) + ", outside " + Range(*rule) + "; read as " +
                        PrefValueText(value));
    return value;
  } else {
    if (rule->kind == PrefRule::Kind::Text) return *stored;
    int64_t number = 0;
    Decimal read = ParseDecimal(*stored, number);
    // Returned as written, so "007" keeps its zeros.
    if (read == Decimal::Number && number >= rule->min && number <= rule->max) return *stored;
    // A number that fits 64 bits but misses the range now joins those too long to parse, so both
    // take the same bound.
    if (read == Decimal::Number) read = number < rule->min ? Decimal::Below : Decimal::Above;
    T value = fallback;
    if (read != Decimal::NotANumber && rule->clamp)
      value = std::to_string(read == Decimal::Below ? rule->min : rule->max);
    ReportOnce(key,
               "holds \"" + *stored + "\", " +
                   (read == Decimal::NotANumber ? std::string("not a number") : "outside " + Range(*rule)) +
                   "; read as " + value);
    return value;
  }
}

// Passing no default lets the rule's fallback apply; the overload below puts the caller's default
// ahead of it.
int32_t PrefStore::GetInt(const std::string& key) const {
  return Read<int32_t>(key, std::nullopt);
}
int32_t PrefStore::GetInt(const std::string& key, int32_t def) const {
  return Read<int32_t>(key, def);
}
float PrefStore::GetFloat(const std::string& key) const {
  return Read<float>(key, std::nullopt);
}
float PrefStore::GetFloat(const std::string& key, float def) const {
  return Read<float>(key, def);
}
std::string PrefStore::GetString(const std::string& key) const {
  return Read<std::string>(key, std::nullopt);
}
std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  return Read<std::string>(key, def);
}

// The key alone decides, so a second, different problem with the same key is not logged.
void PrefStore::ReportOnce(const std::string& key, const std::string& problem) const {
  if (reported_.insert(key).second) LogWarning("save: " + key + " " + problem);
}

// Setters do not consult the rules: a value out of range is stored and persisted as given.
void PrefStore::SetInt(const std::string& key, int32_t value) { Write(key, value); }
void PrefStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void PrefStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

// Also true for a key whose stored type makes it read as the default.
bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// Writes still pending are older than the delete and must not survive it; later ones gather in
// pending_ and are applied after the clear.
void PrefStore::DeleteAll() {
  values_.clear();
  pending_.writes.clear();
  pending_.clearFirst = true;
}

// Several writes to a key between commits leave only the last one for the backend.
void PrefStore::Write(const std::string& key, PrefValue value) {
  values_[key] = value;
  pending_.writes[key] = std::move(value);
}

// With nothing pending this succeeds without calling the backend. After a failure pending_ stays
// and gathers further writes, so the next try carries them all.
bool PrefStore::Commit() {
  if (pending_.Empty()) return true;
  if (!backend_->Commit(pending_)) {
    // Logs once per run of failures, not at every retry; the next success resets it.
    if (!commitFailedLogged_) {
      LogError("save: the game could not be written to disk; playing on from memory and retrying");
      commitFailedLogged_ = true;
    }
    return false;
  }
  if (commitFailedLogged_) LogInfo("save: written to disk again");
  commitFailedLogged_ = false;
  pending_ = PrefChanges{};
  return true;
}

std::string PrefValueText(const PrefValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char buf[64];
    // Six significant digits, for reading rather than for restoring the value: 1234567 prints as
    // 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*f));
    return buf;
  }
  return std::get<std::string>(value);
}

const char* PrefTypeName(const PrefValue& value) {
  if (std::holds_alternative<int32_t>(value)) return "int";
  if (std::holds_alternative<float>(value)) return "float";
  return "text";
}
