#pragma once
// A record names its fields once, for every mapper (JSON, XML):
//
//   struct LevelInfo {
//       int m_Id = 0;
//       std::vector<int> m_Stars;
//       template <typename Self, typename Field> static void Fields(Self& self, Field&& field) {
//           field("m_Id", self.m_Id);
//           field("m_Stars", self.m_Stars);
//       }
//   };
//
// `Self` is the record or the const record, so one list serves reading and writing.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace record_detail {
struct AnyField {
    template <typename T>
    void operator()(std::string_view, T&) const {}
};
} // namespace record_detail

template <typename T>
concept Record = std::is_default_constructible_v<T> && requires(T& t) {
    T::Fields(t, record_detail::AnyField{});
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A value in a document that does not fit the field it is read into.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
