#include "platform/prefs.h"

#include <cstdio>

#include "platform/log.h"

bool MemoryPrefBackend::Commit(const PrefChanges& changes) {
  if (failCommits) return false;
  if (changes.clearFirst) stored.clear();
  for (const auto& [key, value] : changes.writes) stored[key] = value;
  ++commits;
  return true;
}

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
  values_ = backend_->Load();
}

int32_t PrefStore::GetInt(const std::string& key, int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return def;
}

float PrefStore::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

void PrefStore::SetInt(const std::string& key, int32_t value) { Write(key, value); }
void PrefStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void PrefStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefStore::DeleteAll() {
  values_.clear();
  pending_.writes.clear();
  pending_.clearFirst = true;
}

void PrefStore::Write(const std::string& key, PrefValue value) {
  values_[key] = value;
  pending_.writes[key] = std::move(value);
}

bool PrefStore::Commit() {
  if (pending_.Empty()) return true;
  if (!backend_->Commit(pending_)) {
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
