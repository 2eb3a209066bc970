// The dynamic value on which every calculation runs.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kalimbra {

/// One of five kinds: Empty, Text, Integer (16-bit), Long (32-bit), Double.
class Value {
  public:
    enum class Kind { Empty, Text, Integer, Long, Double };

    Value() = default;
    static Value text(std::string text) { return Value{Storage{std::move(text)}}; }
    static Value integer(std::int16_t number) { return Value{Storage{number}}; }
    static Value longInteger(std::int32_t number) { return Value{Storage{number}}; }
    static Value real(double number) { return Value{Storage{number}}; }

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    /// Only valid for the matching kind.
    const std::string& asText() const { return std::get<std::string>(storage_); }
    std::int16_t asInteger() const { return std::get<std::int16_t>(storage_); }
    std::int32_t asLong() const { return std::get<std::int32_t>(storage_); }
    double asDouble() const { return std::get<double>(storage_); }

    /// Same kind and same contents (doubles compared bit for bit as numbers).
    friend bool operator==(const Value&, const Value&) = default;

  private:
    // The alternatives are in the order of Kind.
    using Storage = std::variant<std::monostate, std::string, std::int16_t, std::int32_t, double>;
    explicit Value(Storage storage) : storage_(std::move(storage)) {}
    Storage storage_;
};

}  // namespace kalimbra
