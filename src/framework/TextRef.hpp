#pragma once
// A text argument that may be absent: a view of a std::string, a string_view,
// a C string (a null pointer is absent) or an OptText. It lets one parameter
// take every form of text the callers hold while keeping an absent text apart
// from "". A TextRef only lives as a parameter: it refers to its argument.

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/Seq.hpp"
#include "framework/Text.hpp"

namespace framework {

class TextRef {
public:
    TextRef(const std::string& text) : view_(text), present_(true) {}
    TextRef(std::string_view text) : view_(text), present_(true) {}
    TextRef(const char* text) : view_(text ? std::string_view(text) : std::string_view()), present_(text) {}
    TextRef(const OptText& text)
        : view_(text ? std::string_view(*text) : std::string_view()), present_(text) {}
    TextRef(std::nullopt_t) : present_(false) {}

    [[nodiscard]] bool absent() const { return !present_; }
    // The text; "" when absent.
    [[nodiscard]] std::string_view view() const { return view_; }
    // The text; an absent one throws ArgumentNullException naming the parameter.
    [[nodiscard]] std::string_view require(const char* parameter = "text") const {
        if (!present_) throw ArgumentNullException(parameter);
        return view_;
    }
    // An owned copy, absent stays absent.
    [[nodiscard]] OptText toOptText() const { return present_ ? OptText(std::string(view_)) : std::nullopt; }

private:
    std::string_view view_;
    bool present_ = false;
};

namespace textref {
template <class R>
struct IsTextSeq : std::false_type {};
template <class T>
struct IsTextSeq<Seq<T>> : std::bool_constant<std::convertible_to<const T&, TextRef>> {};
}  // namespace textref

// A range or lazy sequence (Seq) whose elements are texts in any form TextRef takes.
template <class R>
concept TextSequence = (std::ranges::input_range<R> &&
                        std::convertible_to<std::ranges::range_reference_t<R>, TextRef>) ||
                       textref::IsTextSeq<std::remove_cvref_t<R>>::value;

namespace textref {
// The elements of a text sequence as TextRefs. Elements that are not kept by
// the source (a transforming view, a lazy sequence) are first copied into
// `store`, so the views stay valid for as long as `store` lives.
template <TextSequence R>
std::vector<TextRef> collect(R&& texts, std::vector<OptText>& store) {
    std::vector<TextRef> refs;
    if constexpr (IsTextSeq<std::remove_cvref_t<R>>::value) {
        texts.walk([&](const auto& t) {
            store.push_back(TextRef(t).toOptText());
            return true;
        });
        refs.assign(store.begin(), store.end());
    } else if constexpr (std::is_lvalue_reference_v<std::ranges::range_reference_t<R>>) {
        for (auto&& t : texts) refs.emplace_back(t);
    } else {
        for (auto&& t : texts) store.push_back(TextRef(t).toOptText());
        refs.assign(store.begin(), store.end());
    }
    return refs;
}
}  // namespace textref

}  // namespace framework
