// TOwned<T>: a unique owner whose deleter is bound where the object is made.
//
// The engine and the game driver own objects of classes that other modules define (grids,
// physics world, particles, menu, cars ...). A plain std::unique_ptr would need every one of
// those classes complete wherever the owner is destroyed; TOwned carries its deleter with it,
// so only the code that calls MakeOwned needs the full class.
#pragma once

#include <memory>
#include <utility>

namespace kestrany {

template <class T> using TOwned = std::unique_ptr<T, void (*)(T*)>;

template <class T> TOwned<T> NoOwned() {
    return TOwned<T>(nullptr, [](T*) {});
}

template <class T, class... Args> TOwned<T> MakeOwned(Args&&... args) {
    return TOwned<T>(new T(std::forward<Args>(args)...), [](T* object) { delete object; });
}

// A derived object held through its base class (which must have a virtual destructor), for
// lists that own objects of several kinds.
template <class Base, class T, class... Args> TOwned<Base> MakeOwnedAs(Args&&... args) {
    return TOwned<Base>(new T(std::forward<Args>(args)...), [](Base* object) { delete object; });
}

} // namespace kestrany
