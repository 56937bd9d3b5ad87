/*
 * Keeps preferences in the map values_ and mirrors it to an SQLite table. Reads are answered from
 * the map alone; a write changes the map and marks the key dirty, and Commit later writes the
 * marked keys in one transaction. OpenFile loads the whole table up front. When the file cannot be
 * used, the store either starts a fresh one or goes on in memory with db_ null, and then Commit
 * merely drops the marks.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// These numbers are stored in the type column, so renumbering them would misread existing files.
// WriteChanges takes them from the variant's index, so a new type must be added at the same place
// in both.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// The value column has no declared type, so SQLite keeps an integer, a real or a text just as it
// was bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
// SQLite stores NaN as NULL; a float row holding NULL reads back as NaN.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
// Erasing a key that has no row still succeeds, as happens when a key is set and deleted between
// two commits.
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// Renames the store and its WAL companions to one unused timestamped name. A stale WAL left beside
// a fresh file would be replayed into it, so the companions must go too.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    // The stamp has one-second resolution, so a second file moved within the same second gets "-2"
    // at the end, the next "-3".
    const std::string stamp = ".unreadable-" + UtcStamp();
    std::error_code ec;
    for (int attempt = 1;; ++attempt) {
        aside = WithSuffix(file, attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt));
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const fs::path from = WithSuffix(file, companion);
        // The suffix goes after the new name, which keeps the companions matched to the moved
        // file: SQLite looks for a database's WAL under its name plus "-wal".
        if (fs::exists(fs::symlink_status(from, ec))) fs::rename(from, WithSuffix(aside, companion), ec);
        if (ec) {
            // The main file already moved; a companion that will not move must not meet the new file.
            fs::remove(from, ec);
        }
    }
    return true;
}

// A double beyond the float range (a file written by something else) reads as an infinity, as
// the narrowing itself is undefined there.
float ToFloat(double value) {
    // For example, 1e39 becomes infinity and -1e39 negative infinity. NaN fails both comparisons
    // and passes through the cast as NaN.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool IsCorrupt(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// The length is passed explicitly, so a text may hold NUL characters. A null data pointer would
// bind NULL instead of an empty text; the callers pass std::string contents, which are never null.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the step that reads it.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const fs::path& file) {
    auto store = std::unique_ptr<PrefsStore>(new PrefsStore());
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const std::string folderError = ec ? ec.message() : "";
    // Must be asked before the first OpenDatabase, which creates a missing file. It tells a store
    // that could not be created from one that could not be read.
    const bool existed = fs::exists(fs::symlink_status(file, ec));

    std::string readError;
    for (int attempt = 1;; ++attempt) {
        // A failed attempt may have loaded some rows already; the next one starts from nothing.
        // The last attempt's rows are kept for Recover.
        store->values_.clear();
        // Loading comes before the integrity check on purpose: a file that fails the check has by
        // then given up the rows that could be read.
        if (store->OpenDatabase(file, readError) && store->LoadAll(readError) &&
            store->CheckIntegrity(readError)) {
            store->file_ = file;
            return store;
        }
        store->CloseDatabase();
        // Only a lock is worth waiting for; other errors end the loop at once. The database is
        // closed before this point, so Recover can rename a file this store no longer holds open.
        if (!IsBusy(store->errorCode_) || attempt == kOpenAttempts) break;
        std::this_thread::sleep_for(kOpenRetryDelay);
    }
    if (!existed) {
        Log::Error("Preference store " + file.string() + " could not be created (" +
                   (folderError.empty() ? readError : folderError) +
                   "); preferences are kept in memory for this run");
        // The store is returned with db_ null, so callers get a working store rather than a null
        // pointer.
        return store;
    }
    // Only a damaged file is moved aside: a locked or read-only one belongs to someone else for now,
    // and moving it would lose everything it holds.
    if (!IsCorrupt(store->errorCode_)) {
        Log::Warn("Preference store " + file.string() + " is " +
                  (IsBusy(store->errorCode_) ? "locked by another program" : "not usable") + " (" +
                  readError + "); it is left as it is and preferences are kept in memory for this run");
        return store;
    }
    store->Recover(file, readError);
    return store;
}

// Moves the unreadable file aside and starts a fresh one, keeping whatever values were read.
void PrefsStore::Recover(const fs::path& file, const std::string& readError) {
    const std::string what = "Preference store " + file.string() + " could not be read (" + readError + ")";
    // Built only for the log; it stays empty when the file failed before any row was read.
    const std::string kept =
        values_.empty() ? "" : "; kept the values it could read (" + std::to_string(values_.size()) + ")";
    std::string moveError;
    if (!MoveAside(file, movedAside_, moveError)) {
        Log::Error(what + " and could not be moved aside (" + moveError +
                   "); preferences are kept in memory for this run");
        return;
    }
    std::string freshError;
    if (!OpenDatabase(file, freshError)) {
        CloseDatabase();
        Log::Error(what + "; moved it to " + movedAside_.string() + "; a fresh store could not be created (" +
                   freshError + "); preferences are kept in memory for this run");
        return;
    }
    // Set before Commit, whose messages name this file.
    file_ = file;
    Log::Error(what + "; moved it to " + movedAside_.string() + " and started a fresh store" + kept);
    // The fresh table is empty, so each value read from the old file has to be marked or it would
    // never be written. If this Commit fails, the marks stay for a later try.
    for (const auto& [key, value] : values_) dirty_.insert(key);
    Commit();
}

PrefsStore::~PrefsStore() {
    // Writes what is still pending while the connection and its prepared statements exist;
    // CloseDatabase ends both.
    if (db_) Commit();
    CloseDatabase();
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t def) const {
    const Value* v = Find(key);
    // get_if gives null when the stored type differs, so a key holding the float 2.0 yields def
    // here and is not converted.
    const auto* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    const Value* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A key that is not in memory needs no erase, so the store is not marked dirty for it.
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Earlier marks are covered by clearing the whole table. Keys set after this call are marked
    // anew and written after the clearing.
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::Commit() {
    if (!HasPendingChanges()) return true;
    std::string error;
    // With no database the write is skipped and the marks are cleared below as if saved, so an
    // in-memory store does not pile them up.
    if (db_ && !WriteChanges(error)) {
        // Logged only on the first failure in a row, as the retries would otherwise repeat it.
        if (!commitFailing_) {
            Log::Error("Preferences could not be saved to " + file_.string() + " (" + error +
                       "); they stay in memory and saving is retried");
        }
        commitFailing_ = true;
        // dirty_ and clearAll_ are left as they are, so the retry writes these changes together
        // with newer ones.
        framesUntilRetry_ = kRetryFrames;
        return false;
    }
    if (commitFailing_) Log::Info("Preferences saved to " + file_.string() + " again");
    commitFailing_ = false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

bool PrefsStore::CommitIfDue() {
    // Counts frames only while saving fails. With a count of 3, two calls return false and the
    // third tries again. A direct Commit does not wait for the count.
    if (commitFailing_ && --framesUntilRetry_ > 0) return false;
    return Commit();
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    MarkDirty(key);
}

// The pointer goes into values_ and is good only until that entry is erased or the map cleared;
// its value changes with the next Put. The callers here use it at once.
const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Only the key is noted, not the value or the operation: WriteChanges looks up the state at commit
// time, so many writes to one key cost one row.
void PrefsStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PrefsStore::OpenDatabase(const fs::path& file, std::string& error) {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use the
    // store at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open usually still leaves a handle in db_, which supplies the message and must be
    // closed; both callers run CloseDatabase after a false result. A damaged file often opens
    // without error and fails at the first statement below.
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = Failure();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Short: the main thread must not stall on another process holding the file; a busy commit retries.
    sqlite3_busy_timeout(db_, 50);
    // NORMAL in WAL mode: a killed process loses nothing committed; a power cut may lose the last
    // commits but never corrupts the file.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") || !Exec(kSchema) ||
        sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kErase, -1, &erase_, nullptr) != SQLITE_OK) {
        error = Failure();
        return false;
    }
    return true;
}

bool PrefsStore::LoadAll(std::string& error) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        error = Failure();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is asked after the text, since fetching the text may convert the value
        // and change its length. Using the count keeps NUL characters inside a key.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
            case kInt:
                values_[key] = static_cast<int32_t>(sqlite3_column_int64(select, 2));
                break;
            case kFloat:
                values_[key] = sqlite3_column_type(select, 2) == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : ToFloat(sqlite3_column_double(select, 2));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                values_[key] =
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default:
                // Such a row never enters values_ or dirty_, so commits pass it by until the same
                // key is set or everything is deleted.
                break;  // a type this build does not know: leave the row alone
        }
    }
    // Read before the finalize, while the connection still reports the error of the failed step.
    // Rows loaded so far remain in values_.
    if (rc != SQLITE_DONE) error = Failure();
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool PrefsStore::CheckIntegrity(std::string& error) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        error = Failure();
        return false;
    }
    bool ok = false;
    if (sqlite3_step(check) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // quick_check returns the single row "ok" for a sound file and otherwise rows describing
        // problems, of which the first is reported.
        ok = text && std::string_view(text) == "ok";
        if (!ok) {
            error = "integrity check: " + std::string(text ? text : "no result");
            // Set by hand because the step itself succeeded, so SQLite reports no error. Without
            // it OpenFile would not see damage and would leave the file in place instead of
            // recovering.
            errorCode_ = SQLITE_CORRUPT;
        }
    } else {
        error = Failure();
    }
    sqlite3_finalize(check);
    return ok;
}

void PrefsStore::CloseDatabase() {
    // The statements go first, because sqlite3_close refuses to close a connection that still has
    // some. All these calls accept null, so this also works after a partly failed open or a second
    // time.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsStore::WriteChanges(std::string& error) {
    // IMMEDIATE takes the write lock at the start, so a file locked by another process fails here,
    // before any row is changed.
    if (!Exec("BEGIN IMMEDIATE")) {
        error = LastError();
        return false;
    }
    // Clearing comes before the keys: after DeleteAll and then SetInt("a", 1), the table is
    // emptied and the row for "a" written. The other order would lose it.
    bool ok = !clearAll_ || Exec("DELETE FROM prefs");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const Value* value = Find(*it);
        // A dirty key that is no longer in values_ was deleted, so its row is erased.
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        BindText(stmt, 1, *it);
        if (value) {
            // The variant's alternatives are in StoredType order.
            sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
            if (const auto* i = std::get_if<int32_t>(value)) sqlite3_bind_int(stmt, 3, *i);
            if (const auto* f = std::get_if<float>(value))
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            if (const auto* s = std::get_if<std::string>(value)) BindText(stmt, 3, *s);
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        // The statement is reused for the next key, and a reset is required before it can be bound
        // again. Clearing the bindings drops its pointers into the key and value strings.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok && Exec("COMMIT")) return true;
    // Taken before the ROLLBACK, which would replace the message with its own result.
    error = LastError();
    Exec("ROLLBACK");
    return false;
}

bool PrefsStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Keeps the code that OpenFile later sorts into busy, damaged or other, so it must run right after
// the failing call. A null handle means SQLite could not allocate one.
std::string PrefsStore::Failure() {
    errorCode_ = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    return LastError();
}

// Unlike Failure, this leaves errorCode_ alone; WriteChanges uses it, so a failed commit does not
// change that code.
std::string PrefsStore::LastError() const {
    return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

// Lists what is in memory, including changes not yet committed. The prefix keeps types apart: the
// int 1 gives "i:1", the float 1 "f:1" and the string "1" "s:1".
std::vector<std::pair<std::string, std::string>> PrefsStore::Snapshot() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        std::string text;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            text = "i:" + std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            char buf[32];
            // Nine significant digits are enough to tell any two floats apart: 0.1f prints as
            // "f:0.100000001".
            std::snprintf(buf, sizeof buf, "f:%.9g", static_cast<double>(*f));
            text = buf;
        } else {
            text = "s:" + std::get<std::string>(value);
        }
        out.emplace_back(key, std::move(text));
    }
    // Sorted by key, so equal contents give equal lists whatever order the map yields.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
