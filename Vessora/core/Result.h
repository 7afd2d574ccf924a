#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace vessora::core {

// The outcome of an operation that can fail with a typed error: either a value or an error.
// Build one from a value, or from an error with Result<T, E>::failure(e) / fail(e).
template<typename E>
struct Failure {
    E error;
};

template<typename E>
Failure<E> fail(E error)
{
    return Failure<E>{std::move(error)};
}

template<typename T, typename E>
class [[nodiscard]] Result {
public:
    // A value-initialised value, as std::expected has: what a waiting helper fills in later.
    Result()
        requires std::is_default_constructible_v<T>
        : m_state(std::in_place_index<0>)
    {
    }
    Result(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Result(Failure<E> failure)
        : m_state(std::in_place_index<1>, std::move(failure.error))
    {
    }
    static Result failure(E error) { return Result(Failure<E>{std::move(error)}); }

    bool has_value() const { return m_state.index() == 0; }
    explicit operator bool() const { return has_value(); }

    // Only valid when has_value().
    const T &value() const & { return std::get<0>(m_state); }
    T &value() & { return std::get<0>(m_state); }
    // By value, so `for (auto &x : call().value())` does not outlive the temporary result.
    T value() && { return std::get<0>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // Only valid when !has_value().
    const E &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// A result without a value: success, or an error.
template<typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failure)
        : m_error(std::move(failure.error))
    {
    }
    static Result success() { return Result(); }
    static Result failure(E error) { return Result(Failure<E>{std::move(error)}); }

    bool has_value() const { return !m_error.has_value(); }
    explicit operator bool() const { return has_value(); }
    // Only valid when !has_value().
    const E &error() const { return *m_error; }

private:
    std::optional<E> m_error;
};

} // namespace vessora::core
