// Small RAII owners for the physics library's handles (world, spaces, joint groups, bodies,
// joints, geometries). Each owner destroys its handle exactly once; moving hands it on.
//
// Ownership: whoever holds the owner owns the handle. Spaces are created without clean-up of
// their contents, so destroying a space never frees a geometry that another owner still holds.
#pragma once

#include <ode/ode.h>

#include <memory>
#include <type_traits>

namespace kestrany {

namespace ode_detail {
template <class Handle, void (*Destroy)(Handle)> struct Deleter {
    void operator()(std::remove_pointer_t<Handle>* handle) const { Destroy(handle); }
};
} // namespace ode_detail

template <class Handle, void (*Destroy)(Handle)>
using TOdeOwner =
    std::unique_ptr<std::remove_pointer_t<Handle>, ode_detail::Deleter<Handle, Destroy>>;

using TWorldOwner = TOdeOwner<dWorldID, dWorldDestroy>;                // a dynamics world
using TSpaceOwner = TOdeOwner<dSpaceID, dSpaceDestroy>;                // a collision space
using TJointGroupOwner = TOdeOwner<dJointGroupID, dJointGroupDestroy>; // contact joints
using TBodyOwner = TOdeOwner<dBodyID, dBodyDestroy>;                   // a rigid body
using TJointOwner = TOdeOwner<dJointID, dJointDestroy>;                // a joint outside groups
using TGeomOwner = TOdeOwner<dGeomID, dGeomDestroy>;                   // a collision geometry

} // namespace kestrany
