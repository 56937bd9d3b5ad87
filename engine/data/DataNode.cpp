/*
 * Wraps nlohmann JSON behind untyped pointers so that including code doesn't need the library.
 * Reading goes from a parsed DataDocument through DataNode views, which carry a dotted path that
 * Fail puts into each ContentError. Writing goes through DataWriter handles into the value a
 * DataBuilder owns. Nodes and writers are bare pointers, so the document or builder must outlive
 * them.
 */
#include "engine/data/DataNode.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {
// Read nodes point at plain json and writers at ordered_json. The two are different types, so a
// pointer from one side must not be cast with the other's helper.
const json& J(const void* p) {
    return *static_cast<const json*>(p);
}
// Written records keep their members in declared order.
nlohmann::ordered_json& W(void* p) {
    return *static_cast<nlohmann::ordered_json*>(p);
}
}  // namespace

// True for a missing value as well as a written null; valid() tells the two apart.
bool DataNode::IsNull() const {
    return !node_ || J(node_).is_null();
}
bool DataNode::IsBool() const {
    return node_ && J(node_).is_boolean();
}
bool DataNode::IsNumber() const {
    return node_ && J(node_).is_number();
}
namespace {
// Whole and inside int64; the bounds are exact powers of two, so the comparison is exact and the
// cast that follows is defined.
bool WholeInt64(double d) {
    constexpr double kTwo63 = 9223372036854775808.0;
    return d >= -kTwo63 && d < kTwo63 && d == std::trunc(d);
}
// The library counts unsigned values as integers too, so one above INT64_MAX, such as
// 9223372036854775808, has to be caught before it is read as int64.
bool BeyondInt64(const json& j) {
    return j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
}
}  // namespace

// A float with a whole value counts as an integer: 2.0 passes and AsInt gives 2, while 2.5 and
// 1e30 do not.
bool DataNode::IsInteger() const {
    if (!node_) return false;
    const json& j = J(node_);
    if (j.is_number_integer()) return !BeyondInt64(j);
    return j.is_number_float() && WholeInt64(j.get<double>());
}
bool DataNode::IsString() const {
    return node_ && J(node_).is_string();
}
bool DataNode::IsArray() const {
    return node_ && J(node_).is_array();
}
bool DataNode::IsObject() const {
    return node_ && J(node_).is_object();
}

bool DataNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return J(node_).get<bool>();
}

int64_t DataNode::AsInt() const {
    if (!IsInteger()) {
        // Separates a whole number that doesn't fit from one that isn't whole: 1e30 reports out of
        // range, 2.5 reports that an integer was expected.
        const bool whole =
            IsNumber() && (J(node_).is_number_integer() || std::trunc(AsDouble()) == AsDouble());
        Fail(whole ? "integer out of range (" + Dump() + ")" : "expected an integer");
    }
    const json& j = J(node_);
    return j.is_number_float() ? static_cast<int64_t>(j.get<double>()) : j.get<int64_t>();
}

double DataNode::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return J(node_).get<double>();
}

std::string DataNode::AsString() const {
    if (!IsString()) Fail("expected a string");
    return J(node_).get<std::string>();
}

// The library gives 1 for a scalar's size; here anything but an array or object is 0, so index
// loops skip it.
size_t DataNode::size() const {
    return node_ && (IsArray() || IsObject()) ? J(node_).size() : 0;
}

// A bad index or a non-array gives an invalid node that still has its path. Lookups can therefore
// be chained, and the failure surfaces at the final As call, for example as "items[3].name:
// expected a string".
DataNode DataNode::operator[](size_t i) const {
    if (!IsArray() || i >= J(node_).size()) return DataNode(nullptr, path_ + "[" + std::to_string(i) + "]");
    return DataNode(&J(node_)[i], path_ + "[" + std::to_string(i) + "]");
}

bool DataNode::Has(std::string_view key) const {
    return IsObject() && J(node_).contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    std::string p = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (!IsObject()) return DataNode(nullptr, p);
    auto it = J(node_).find(key);
    if (it == J(node_).end()) return DataNode(nullptr, p);
    return DataNode(&*it, p);
}

// Members come in sorted key order, not file order, because the plain json type keeps its objects
// sorted.
void DataNode::ForEachMember(const std::function<void(const std::string&, const DataNode&)>& fn) const {
    if (!IsObject()) return;
    for (auto it = J(node_).begin(); it != J(node_).end(); ++it) {
        fn(it.key(), DataNode(&it.value(), path_.empty() ? it.key() : path_ + "." + it.key()));
    }
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError((path_.empty() ? std::string("<root>") : path_) + ": " + std::string(message));
}

std::string DataNode::Dump() const {
    return node_ ? J(node_).dump() : "null";
}

struct DataDocument::Impl {
    json value;
};

DataDocument::DataDocument() : impl_(std::make_unique<Impl>()) {}
DataDocument::~DataDocument() = default;
DataDocument::DataDocument(DataDocument&&) noexcept = default;
DataDocument& DataDocument::operator=(DataDocument&&) noexcept = default;

DataDocument DataDocument::Parse(std::string_view text, std::string origin) {
    DataDocument doc;
    doc.origin_ = std::move(origin);
    // With exceptions switched off, the parser marks bad text as discarded, which becomes a
    // ContentError naming the origin.
    doc.impl_->value = json::parse(text, nullptr, false);
    if (doc.impl_->value.is_discarded()) throw ContentError(doc.origin_ + ": unreadable JSON");
    return doc;
}

DataDocument DataDocument::ParseFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file + ": cannot open file");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file);
}

// The value lives on the heap behind impl_, so nodes stay valid when the document is moved, but
// not once it is destroyed or assigned over.
DataNode DataDocument::root() const {
    return DataNode::FromRaw(&impl_->value, "");
}

void DataWriter::SetNull() {
    W(node_) = nullptr;
}
void DataWriter::SetBool(bool v) {
    W(node_) = v;
}
void DataWriter::SetInt(int64_t v) {
    W(node_) = v;
}
void DataWriter::SetDouble(double v) {
    W(node_) = v;
}
void DataWriter::SetString(std::string_view v) {
    W(node_) = std::string(v);
}
// An existing array keeps its elements; a value of another kind is replaced and lost. MakeObject
// works the same way.
void DataWriter::MakeArray() {
    if (!W(node_).is_array()) W(node_) = nlohmann::ordered_json::array();
}
void DataWriter::MakeObject() {
    if (!W(node_).is_object()) W(node_) = nlohmann::ordered_json::object();
}
// Returns the existing member or adds a null one. ordered_json stores members in a vector, so
// adding a key can move its siblings: finish with one member's writer before adding the next.
DataWriter DataWriter::Member(std::string_view key) {
    MakeObject();
    return DataWriter(&W(node_)[std::string(key)]);
}
DataWriter DataWriter::Append() {
    MakeArray();
    // Growing the array can move its elements, which invalidates writers returned by earlier
    // Append calls.
    W(node_).push_back(nullptr);
    return DataWriter(&W(node_).back());
}

struct DataBuilder::Impl {
    nlohmann::ordered_json value;
};
DataBuilder::DataBuilder() : impl_(std::make_unique<Impl>()) {}
DataBuilder::~DataBuilder() = default;
DataWriter DataBuilder::root() {
    return DataWriter::FromRaw(&impl_->value);
}
std::string DataBuilder::Dump(bool pretty) const {
    return pretty ? impl_->value.dump(4) : impl_->value.dump();
}

}  // namespace engine
