#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Key-value preferences: ints, 32-bit floats and strings under case-sensitive keys. Writes apply in
// memory at once; Commit() writes every key changed since the last commit in one transaction, so a
// crash loses at most the uncommitted writes and never tears the store. Main thread only.
class PrefsStore {
public:
    // A store backed by nothing: commits succeed and keep nothing across runs.
    static std::unique_ptr<PrefsStore> InMemory();
    // A SQLite file in WAL mode, created with its folder when missing. A damaged file (not a
    // database, malformed) is moved aside with a timestamp suffix and a fresh store is used (one
    // error line says so). A locked file is retried kOpenAttempts times, kOpenRetryDelay apart; a
    // file still locked, or unusable otherwise (read-only), is left alone and the store lives in
    // memory for the run (one warning says so), as it does when no file can be created at all.
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file);

    static constexpr int kOpenAttempts = 5;
    static constexpr std::chrono::milliseconds kOpenRetryDelay{100};

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // A missing key, or one holding another type, reads as `def`.
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the pending changes in one transaction. False (and logged) when the file refused them;
    // they stay pending and the next commit tries again.
    bool Commit();
    // The per-frame commit: as Commit(), but after a failure only every kRetryFrames-th call tries,
    // so a locked or failing file does not stall every frame.
    bool CommitIfDue();
    static constexpr int kRetryFrames = 30;
    bool HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    size_t size() const { return values_.size(); }
    // Every key with its value as text ("i:3", "f:0.5", "s:text"), in key order; for state hashes.
    std::vector<std::pair<std::string, std::string>> Snapshot() const;

    // Empty for an in-memory store, and when the file could not be used.
    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file was moved at open; empty when nothing was moved.
    const std::filesystem::path& movedAside() const { return movedAside_; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    PrefsStore() = default;
    void Put(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    void MarkDirty(std::string_view key);

    void Recover(const std::filesystem::path& file, const std::string& readError);
    bool OpenDatabase(const std::filesystem::path& file, std::string& error);
    bool LoadAll(std::string& error);
    bool CheckIntegrity(std::string& error);
    void CloseDatabase();
    bool WriteChanges(std::string& error);
    bool Exec(const char* sql);
    // LastError(), keeping its result code for OpenFile to tell damage from a lock.
    std::string Failure();
    std::string LastError() const;

    Map values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;
    bool clearAll_ = false;
    bool commitFailing_ = false;
    int framesUntilRetry_ = 0;
    int errorCode_ = 0;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
};

}  // namespace engine
