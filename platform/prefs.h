#pragma once
// The preference store: every key the game remembers between scenes and runs.
// Reads and writes hit memory; a backend persists the frame's changes in one commit.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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

class PrefStore {
 public:
  explicit PrefStore(std::unique_ptr<PrefBackend> backend = std::make_unique<MemoryPrefBackend>());

  // A missing key, or one stored with another type, reads as the default.
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteAll();

  // Hands this frame's writes to the backend; kept for the next try when it fails.
  bool Commit();
  bool HasPendingChanges() const { return !pending_.Empty(); }

  const std::map<std::string, PrefValue>& All() const { return values_; }
  PrefBackend& Backend() { return *backend_; }

 private:
  void Write(const std::string& key, PrefValue value);

  std::unique_ptr<PrefBackend> backend_;
  std::map<std::string, PrefValue> values_;
  PrefChanges pending_;
  bool commitFailedLogged_ = false;
};

// Text form of a stored value and its type name, as the driver's dump prints them.
std::string PrefValueText(const PrefValue& value);
const char* PrefTypeName(const PrefValue& value);
