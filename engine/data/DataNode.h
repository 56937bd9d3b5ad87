#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Thrown by content readers; the message names the file, the object path and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read-only view of one value in a parsed JSON document. Keeps the JSON library out of headers that
// every component includes. `path()` is the dotted location used in error messages.
class DataNode {
public:
    DataNode() = default;

    bool valid() const { return node_ != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    std::string AsString() const;

    size_t size() const;
    DataNode operator[](size_t i) const;
    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string&, const DataNode&)>& fn) const;

    const std::string& path() const { return path_; }
    // Throws ContentError naming this node.
    [[noreturn]] void Fail(std::string_view message) const;
    // Compact JSON text of this value.
    std::string Dump() const;

    const void* raw() const { return node_; }
    static DataNode FromRaw(const void* node, std::string path) { return DataNode(node, std::move(path)); }

private:
    DataNode(const void* node, std::string path) : node_(node), path_(std::move(path)) {}
    const void* node_ = nullptr;
    std::string path_;
};

// An owned parsed document.
class DataDocument {
public:
    DataDocument();
    ~DataDocument();
    DataDocument(DataDocument&&) noexcept;
    DataDocument& operator=(DataDocument&&) noexcept;

    // Throws ContentError on unreadable text, naming `origin`.
    static DataDocument Parse(std::string_view text, std::string origin);
    static DataDocument ParseFile(const std::string& file);
    DataNode root() const;
    const std::string& origin() const { return origin_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string origin_;
};

// Builds a JSON value; the counterpart of DataNode for writing plain records.
class DataWriter {
public:
    void SetNull();
    void SetBool(bool v);
    void SetInt(int64_t v);
    void SetDouble(double v);
    void SetString(std::string_view v);
    DataWriter Member(std::string_view key);  // makes this an object
    DataWriter Append();                      // makes this an array
    void MakeArray();
    void MakeObject();

    static DataWriter FromRaw(void* node) { return DataWriter(node); }

private:
    explicit DataWriter(void* node) : node_(node) {}
    void* node_ = nullptr;
};

// Owns the value a DataWriter fills.
class DataBuilder {
public:
    DataBuilder();
    ~DataBuilder();
    DataWriter root();
    std::string Dump(bool pretty = false) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
