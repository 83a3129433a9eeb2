#pragma once
// JSON for simple records, the way the saved records need it: a record lists
// its fields in declaration order through fields(io), once for both
// directions, and may hook the moment before it is written and the moment
// after it has been read. Fields missing from a text keep their values.
//
// Field kinds: numbers, truth values, texts (an absent OptText is written as
// ""), lists of a written kind, records held by value, and polymorphic
// records held by std::shared_ptr<Base>: written with their concrete class
// name under "$type" before their fields (null for none) and recreated on
// reading through Base::jsonCreate(name).
//
//   struct Point : JsonRecord {
//       int x = 0, y = 0;
//       void fields(JsonIO& io) override { io("x", x); io("y", y); }
//   };

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

class JsonIO;

// Malformed text, or a field of the wrong type.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonRecord {
public:
    virtual ~JsonRecord() = default;
    virtual void fields(JsonIO& io) = 0;
    // The concrete class name a polymorphic member carries.
    virtual const char* jsonTypeName() const { return ""; }
    // Called before the record's fields are written.
    virtual void onBeforeSerialize() {}
    // Called after the record's fields have been read.
    virtual void onAfterDeserialize() {}
};

class JsonIO {
public:
    using Json = nlohmann::ordered_json;

    bool writing() const { return mode_ == Mode::Write; }
    bool reading() const { return mode_ == Mode::Read; }
    // While reading: whether the text holds the member.
    bool has(const char* name) const { return reading() && node_->contains(name); }

    template <class T>
    void operator()(const char* name, T& value) {
        if (mode_ == Mode::Write) {
            (*node_)[name] = write(value, hooks_);
        } else if (mode_ == Mode::Hooks) {
            runHooksOf(value);
        } else if (auto it = std::as_const(*node_).find(name); it != node_->cend()) {
            read(*it, value, name);
        }
    }

    // Without runHooks the hooks are taken to have run already (runWriteHooks),
    // so a copy of a prepared record can be written where the hooks' sources
    // are out of reach.
    static Json writeRecord(JsonRecord& r, bool runHooks = true) {
        if (runHooks) r.onBeforeSerialize();
        Json obj = Json::object();
        JsonIO io(Mode::Write, &obj, runHooks);
        r.fields(io);
        return obj;
    }
    static void readRecord(const Json& j, JsonRecord& r, const char* name = "record") {
        if (!j.is_object()) throw JsonError(std::string(name) + " is not an object");
        // Reading only looks members up, so the node is not copied.
        JsonIO io(Mode::Read, const_cast<Json*>(&j), false);
        r.fields(io);
        r.onAfterDeserialize();
    }
    // The write hooks of the record and of every record it holds, in the
    // order a write runs them, without writing anything.
    static void runWriteHooks(JsonRecord& r) {
        r.onBeforeSerialize();
        JsonIO io(Mode::Hooks, nullptr, true);
        r.fields(io);
    }

private:
    enum class Mode { Read, Write, Hooks };
    JsonIO(Mode mode, Json* node, bool hooks) : mode_(mode), hooks_(hooks), node_(node) {}

    template <class T>
    struct IsShared : std::false_type {};
    template <class T>
    struct IsShared<std::shared_ptr<T>> : std::true_type {
        using element = T;
    };

    template <class T>
    static Json write(T& v, bool hooks) {
        if constexpr (std::is_base_of_v<JsonRecord, T>) {
            return writeRecord(v, hooks);
        } else if constexpr (IsShared<T>::value) {
            if (!v) return Json(nullptr);
            Json obj = Json::object();
            obj["$type"] = v->jsonTypeName();
            Json fields = writeRecord(*v, hooks);
            for (auto& [k, val] : fields.items()) obj[k] = std::move(val);
            return obj;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return Json(v.value_or(""));
        } else if constexpr (requires {
                                 typename T::value_type;
                                 v.begin();
                             } &&
                             !std::is_same_v<T, std::string>) {
            Json arr = Json::array();
            for (auto& e : v) arr.push_back(write(e, hooks));
            return arr;
        } else {
            return Json(v);
        }
    }

    template <class T>
    static void runHooksOf(T& v) {
        if constexpr (std::is_base_of_v<JsonRecord, T>) {
            runWriteHooks(v);
        } else if constexpr (IsShared<T>::value) {
            if (v) runWriteHooks(*v);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 v.begin();
                             } &&
                             !std::is_same_v<T, std::string>) {
            for (auto& e : v) runHooksOf(e);
        }
    }

    template <class T>
    static void read(const Json& j, T& v, const char* name) {
        auto wrong = [&](const char* want) {
            return JsonError(std::string("field \"") + name + "\" is not " + want);
        };
        if constexpr (std::is_base_of_v<JsonRecord, T>) {
            readRecord(j, v, name);
        } else if constexpr (IsShared<T>::value) {
            using Base = typename IsShared<T>::element;
            if (j.is_null()) {
                v.reset();
                return;
            }
            if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string())
                throw wrong("a typed record");
            std::shared_ptr<Base> made = Base::jsonCreate(j["$type"].template get<std::string>());
            if (!made) throw JsonError(std::string("field \"") + name + "\" names an unknown class");
            readRecord(j, *made, name);
            v = std::move(made);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (j.is_null()) {
                v = std::string();
                return;
            }
            if (!j.is_string()) throw wrong("a text");
            v = j.get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) throw wrong("a truth value");
            v = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) throw wrong("a whole number");
            v = j.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) throw wrong("a number");
            v = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_null()) {
                v.clear();
                return;
            }
            if (!j.is_string()) throw wrong("a text");
            v = j.get<std::string>();
        } else if constexpr (requires {
                                 typename T::value_type;
                                 v.resize(0);
                             }) {
            if (!j.is_array()) throw wrong("a list");
            v.clear();
            v.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) read(j[i], v[i], name);
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this field type");
        }
    }

    Mode mode_;
    bool hooks_;
    Json* node_;
};

// The record as JSON text, fields in declaration order; without runHooks the
// write hooks are taken to have run (JsonIO::runWriteHooks).
std::string toJson(JsonRecord& record, bool runHooks = true);
// Fills the record from JSON text; fields the text lacks keep their values.
// Throws JsonError for malformed text or a field of the wrong type.
void fromJsonOverwrite(std::string_view text, JsonRecord& record);

}  // namespace framework
