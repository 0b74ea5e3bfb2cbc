// A control's property list, written once. The list is a compile-time table of slots, a standard
// property's code or one of the control's own entries, in the order the model registers them; the
// positions that the control procedure switches on are looked up in it while compiling, so that a
// property moved in the list moves its case with it.
//
//     constexpr auto kPropertyTable = PropertyTable(Std(STDPROP_CTLNAME), Own(kValue), Own(kPictures));
//     constexpr WORD kPropValue = PositionOf(kPropertyTable, kValue);
//     const auto kProperties = ModelProperties(kPropertyTable); // for MODEL::properties
#pragma once

#include "abi/vbapi.h"

#include <array>
#include <cstddef>
#include <type_traits>

// The flag sets that the controls' own properties share, one name each.
constexpr DWORD kStored = PF_fSetData | PF_fGetData | PF_fSaveData; // the host keeps it; the control reads it
constexpr DWORD kNotified = kStored | PF_fSetMsg;                   // kept, and the control is told
constexpr DWORD kStyle = kNotified | PF_fPreHwnd;                   // told before the window exists too
constexpr DWORD kRunTimeAction = PF_fSetMsg | PF_fNoShow | PF_fNoRuntimeR; // written, never read
constexpr DWORD kRunTimeValue = PF_fSetMsg | PF_fGetMsg | PF_fNoShow;      // the control answers both ways
constexpr DWORD kRunTimeAnswer = PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW; // read, never written
constexpr DWORD kRunTimeReadOnly = kRunTimeValue | PF_fNoRuntimeW; // answered; a program only reads it

struct PropertySlot {
    int standard = -1;             // a StandardProperty, or -1 for one of the control's own
    const PROPINFO* own = nullptr; // the control's own entry
};

consteval PropertySlot Std(StandardProperty code) {
    return {code, nullptr};
}
consteval PropertySlot Own(const PROPINFO& property) {
    return {-1, &property};
}
namespace property_list {

template <std::size_t N>
consteval std::array<PropertySlot, N> Run(const PROPINFO* first) {
    std::array<PropertySlot, N> slots{};
    for (std::size_t i = 0; i < N; ++i) {
        slots[i] = Own(first[i]);
    }
    return slots;
}

} // namespace property_list

// A run of the control's own entries, in their array's order.
template <std::size_t N>
consteval std::array<PropertySlot, N> Own(const PROPINFO (&properties)[N]) {
    return property_list::Run<N>(properties);
}
template <std::size_t N>
consteval std::array<PropertySlot, N> Own(const std::array<PROPINFO, N>& properties) {
    return property_list::Run<N>(properties.data());
}

namespace property_list {

template <class Part>
constexpr std::size_t kSlots = 1;
template <std::size_t N>
constexpr std::size_t kSlots<std::array<PropertySlot, N>> = N;

template <std::size_t N>
consteval void Append(std::array<PropertySlot, N>& table, std::size_t& at, PropertySlot slot) {
    table[at++] = slot;
}
template <std::size_t N, std::size_t M>
consteval void Append(std::array<PropertySlot, N>& table, std::size_t& at,
                      const std::array<PropertySlot, M>& run) {
    for (const PropertySlot& slot : run) {
        table[at++] = slot;
    }
}

// Called only where a position is asked of a property that the table lacks: not a constant
// expression, so the build stops there.
inline WORD NotInTheTable() {
    return 0;
}

} // namespace property_list

// The slots and runs of slots, joined in the order given.
template <class... Parts>
consteval auto PropertyTable(const Parts&... parts) {
    std::array<PropertySlot, (property_list::kSlots<Parts> + ...)> table{};
    std::size_t at = 0;
    (property_list::Append(table, at, parts), ...);
    return table;
}

template <std::size_t N>
consteval WORD PositionOf(const std::array<PropertySlot, N>& table, const PROPINFO& property) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].own == &property) {
            return static_cast<WORD>(i);
        }
    }
    return property_list::NotInTheTable();
}

template <std::size_t N>
consteval WORD PositionOf(const std::array<PropertySlot, N>& table, StandardProperty code) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].own == nullptr && table[i].standard == code) {
            return static_cast<WORD>(i);
        }
    }
    return property_list::NotInTheTable();
}

// The list that MODEL::properties points at, ended by null. Built when the library loads: a standard
// item is a code in place of a pointer, which no constant expression can make.
template <std::size_t N>
std::array<PPROPINFO, N + 1> ModelProperties(const std::array<PropertySlot, N>& table) {
    std::array<PPROPINFO, N + 1> list{};
    for (std::size_t i = 0; i < N; ++i) {
        list[i] = table[i].own != nullptr ? table[i].own : PPROPINFO_STD(table[i].standard);
    }
    list[N] = nullptr;
    return list;
}
