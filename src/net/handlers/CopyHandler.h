#pragma once

// A handler that only copies fields between a wire message and a bus message is declared, field by field, from where
// each value comes to where it goes:
//
//   using RollNewBallSyncHandler =
//       CopySyncHandler<RollNewBallSync, Nio::SBall, S_BALL, Copy<&Nio::SBall::ball, &RollNewBallSync::BallValue>>;
//
//   using VisitNotifyHandler =
//       CopyNotifyHandler<VisitNotify, Nio::CVisit, C_VISIT,
//                         Copy<Path<&VisitNotify::Friend, &Friend::Id>, &Nio::CVisit::friendId>>;
//
// A copy converts as a cast does (it widens, narrows to the wire's width and takes numbers as an enum's values), a
// list element by element, and takes an absent text or list as an empty one where the target cannot be absent; a third
// argument names a function that converts instead. A handler that decides anything is a class of its own.

#include <optional>
#include <type_traits>
#include <vector>

#include "net/handlers/MessageHandler.h"

namespace CV::Framework::PlatformNetClient::Handlers {

template <auto... Members>
  requires(sizeof...(Members) > 0)
struct PathOf {
  template <class Object>
  static decltype(auto) In(Object& object) {
    return Walk<Members...>(object);
  }

 private:
  template <auto Member, auto... Rest, class Object>
  static decltype(auto) Walk(Object& object) {
    if constexpr (sizeof...(Rest) == 0) {
      return (object.*Member);
    } else {
      return Walk<Rest...>(object.*Member);
    }
  }
};

/// A member of a member: `Path<&Notify::Data, &Dto::GroupId>`.
template <auto... Members>
inline constexpr PathOf<Members...> Path{};

namespace Copying {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <auto Place, class Object>
decltype(auto) At(Object& object) {
  if constexpr (std::is_member_object_pointer_v<decltype(Place)>) {
    return (object.*Place);
  } else {
    return decltype(Place)::In(object);
  }
}

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

template <class To, class From>
To Converted(const From& value) {
  if constexpr (std::is_same_v<To, From>) {
    return value;
  } else if constexpr (IsOptional<From> && IsOptional<To>) {
    return value ? To(Converted<typename To::value_type>(*value)) : To();
  } else if constexpr (IsOptional<From>) {
    return value ? Converted<To>(*value) : To();
  } else if constexpr (IsList<From> && IsList<To>) {
    To converted;
    converted.reserve(value.size());
    for (const auto& element : value) converted.push_back(Converted<typename To::value_type>(element));
    return converted;
  } else if constexpr (std::is_arithmetic_v<To> || std::is_enum_v<To>) {
    return static_cast<To>(value);
  } else {
    return To(value);
  }
}

}  // namespace Copying

/// One field: from a member (or a Path) of the message that comes in, to one of the message that goes out, through
/// `Convert` if one is named.
template <auto From, auto To, auto Convert = nullptr>
struct Copy {
  template <class Source, class Target>
  static void Apply(const Source& source, Target& target) {
    auto& place = Copying::At<To>(target);
    if constexpr (std::is_null_pointer_v<decltype(Convert)>) {
      place = Copying::Converted<std::remove_cvref_t<decltype(place)>>(Copying::At<From>(source));
    } else {
      place = Convert(Copying::At<From>(source));
    }
  }
};

/// Fills a pooled sync from the wire message's fields.
template <InFamily<IMessageSync> TMessage, class TNetworkMessage, std::int16_t Id, class... Copies>
class CopySyncHandler final : public PlatformSyncHandler<TMessage, TNetworkMessage, Id> {
  void Handle(const TNetworkMessage& message) override {
    auto sync = this->GetMessage();
    (Copies::Apply(message, *sync), ...);
    this->Send(std::move(sync));
  }
};

/// Fills a wire message from the notify's fields, and sends it.
template <InFamily<IMessageNotify> TMessage, class TNetworkMessage, std::int16_t Id, class... Copies>
class CopyNotifyHandler final : public PlatformNotifyHandler<TMessage, TNetworkMessage, Id> {
  void Handle(const TMessage& notify) override {
    const auto message = this->GetMessage();
    (Copies::Apply(notify, *message), ...);
    this->Send(message);
  }
};

}  // namespace CV::Framework::PlatformNetClient::Handlers
