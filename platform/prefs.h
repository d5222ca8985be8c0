#pragma once
// The preference store: every key the game remembers between scenes and runs.
// Reads and writes hit memory; a backend persists the frame's changes in one commit.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

using PrefValue = std::variant<int32_t, float, std::string>;

// What one commit hands to a backend: the keys written since the last commit
// (after a delete-all when `clearFirst` is set).
struct PrefChanges {
  bool clearFirst = false;
  std::map<std::string, PrefValue> writes;
  bool Empty() const { return !clearFirst && writes.empty(); }
};

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  // Every stored key, read once when the store opens.
  virtual std::map<std::string, PrefValue> Load() = 0;
  // Persists the changes whole or not at all; false when they could not be written.
  virtual bool Commit(const PrefChanges& changes) = 0;
};

// Keeps everything in memory only: tests and the driver's throwaway saves.
class MemoryPrefBackend : public PrefBackend {
 public:
  std::map<std::string, PrefValue> Load() override { return stored; }
  bool Commit(const PrefChanges& changes) override;
  std::map<std::string, PrefValue> stored;
  int commits = 0;
  bool failCommits = false;  // lets a test play an unwritable disk
};

// What one stored key may hold, so a value the game could never have written (a hand-edited or
// damaged save) reads as a sane one.
struct PrefRule {
  enum class Kind {
    Int,
    Float,
    Text,
    Number,  // a text holding a decimal integer: an instant, a count
  };
  Kind kind = Kind::Int;
  int64_t min = 0, max = 0;  // both included; a plain text has no range
  // Outside the range: the nearest bound, or the default where a bound would mean nothing
  // (a flag of 2, a wait of a thousand years, a number that is not one).
  bool clamp = true;
  PrefValue fallback = int32_t{0};  // also what a missing key, or one of another type, reads as
};

// The rules of a game's keys: whole keys and families of composed keys.
class PrefRules {
 public:
  void Add(const std::string& key, PrefRule rule) { exact_[key] = std::move(rule); }
  void AddPrefix(const std::string& prefix, PrefRule rule) {
    prefixes_.emplace_back(prefix, std::move(rule));
  }
  void AddSuffix(const std::string& suffix, PrefRule rule) {
    suffixes_.emplace_back(suffix, std::move(rule));
  }
  // The rule of a key: its own, else the first family it belongs to; null for a key without rules.
  const PrefRule* Find(const std::string& key) const;

 private:
  std::map<std::string, PrefRule> exact_;
  std::vector<std::pair<std::string, PrefRule>> prefixes_, suffixes_;
};

class PrefStore {
 public:
  explicit PrefStore(std::unique_ptr<PrefBackend> backend = std::make_unique<MemoryPrefBackend>());

  // A missing key, or one stored with another type, reads as the default: the one given, else the
  // key's rule's, else 0, 0.0 or "". A key with a rule reads within it (see PrefRule); the first read
  // outside it is logged, once a run for each key, so a component that keeps writing such a value does
  // not fill the log.
  int32_t GetInt(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t def) const;
  float GetFloat(const std::string& key) const;
  float GetFloat(const std::string& key, float def) const;
  std::string GetString(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteAll();

  // Hands this frame's writes to the backend; kept for the next try when it fails.
  bool Commit();
  bool HasPendingChanges() const { return !pending_.Empty(); }

  // The values as stored, outside every rule.
  const std::map<std::string, PrefValue>& All() const { return values_; }
  PrefBackend& Backend() { return *backend_; }
  PrefRules& Rules() { return rules_; }

 private:
  void Write(const std::string& key, PrefValue value);
  // The stored value of `key` as a reader of type T sees it, or `def`.
  template <class T>
  T Read(const std::string& key, std::optional<T> def) const;
  void ReportOnce(const std::string& key, const std::string& problem) const;

  std::unique_ptr<PrefBackend> backend_;
  std::map<std::string, PrefValue> values_;
  PrefChanges pending_;
  PrefRules rules_;
  mutable std::set<std::string> reported_;  // keys logged as holding a value outside their rule
  bool commitFailedLogged_ = false;
};

// Text form of a stored value and its type name, as the driver's dump prints them.
std::string PrefValueText(const PrefValue& value);
const char* PrefTypeName(const PrefValue& value);
