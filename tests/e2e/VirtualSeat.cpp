// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// A pointer and a keyboard on a wlroots compositor's seat, held open for as
// long as this program runs: a headless compositor has no input device, and
// without one its seat offers no pointer or keyboard to the game at all, so
// the compositor's own cursor commands reach nothing. Types keys on command,
// one command a line on standard input, each answered "ok" on standard
// output once the compositor has handled it:
//   key [MODIFIER+...]KEYSYM   a press and release, e.g. Alt+Cyrillic_ve, Escape
//   sync                       a round trip
// Says "ready" once both devices are on the seat; ends with its input or
// with the compositor. The keyboard's layout is Russian, whose keys give the
// menu's access letters (В on the D key).

#include "virtual-keyboard-client-protocol.h"
#include "virtual-pointer-client-protocol.h"

#include "SeatCommands.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct Globals
{
    wl_seat *Seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *Pointers = nullptr;
    zwp_virtual_keyboard_manager_v1 *Keyboards = nullptr;
};

void OnGlobal(void *Data, wl_registry *Registry, uint32_t Name, const char *Interface, uint32_t)
{
    auto *Found = static_cast<Globals *>(Data);
    if (!std::strcmp(Interface, wl_seat_interface.name) && !Found->Seat)
        Found->Seat = static_cast<wl_seat *>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
    else if (!std::strcmp(Interface, zwlr_virtual_pointer_manager_v1_interface.name))
        Found->Pointers = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(Registry, Name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (!std::strcmp(Interface, zwp_virtual_keyboard_manager_v1_interface.name))
        Found->Keyboards = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(Registry, Name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}
void OnGlobalRemove(void *, wl_registry *, uint32_t) {}
const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

uint32_t NowMs()
{
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<uint32_t>(Now.tv_sec * 1000 + Now.tv_nsec / 1000000);
}

int Fail(const std::string &Why)
{
    std::cerr << "virtual-seat: " << Why << '\n';
    return 1;
}

// The keyboard's keymap and how to type a keysym on it.
class Keys
{
public:
    bool Load()
    {
        Context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names Names = {"evdev", "pc105", "ru", "", ""};
        Keymap = Context ? xkb_keymap_new_from_names(Context, &Names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
        return Keymap != nullptr;
    }
    ~Keys()
    {
        xkb_keymap_unref(Keymap);
        xkb_context_unref(Context);
    }
    std::string Text() const
    {
        char *Compiled = xkb_keymap_get_as_string(Keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        std::string Result = Compiled ? Compiled : "";
        std::free(Compiled);
        return Result;
    }
    // The evdev code of the key that gives Keysym on the first level, or -1.
    int Code(xkb_keysym_t Keysym) const
    {
        for (xkb_keycode_t Key = xkb_keymap_min_keycode(Keymap); Key <= xkb_keymap_max_keycode(Keymap); ++Key) {
            const xkb_keysym_t *Syms = nullptr;
            const int Count = xkb_keymap_key_get_syms_by_level(Keymap, Key, 0, 0, &Syms);
            for (int I = 0; I < Count; ++I)
                if (Syms[I] == Keysym)
                    return static_cast<int>(Key) - 8;
        }
        return -1;
    }
    uint32_t Mask(const char *Modifier) const
    {
        const xkb_mod_index_t Index = xkb_keymap_mod_get_index(Keymap, Modifier);
        return Index == XKB_MOD_INVALID ? 0 : 1u << Index;
    }

private:
    xkb_context *Context = nullptr;
    xkb_keymap *Keymap = nullptr;
};

// A key chord as the keys pressed in order and the modifier state each adds.
struct Chord
{
    std::vector<int> Codes;
    std::vector<uint32_t> Masks;
};

bool Parse(const Keys &Map, const std::string &Written, Chord &Out, std::string &Error)
{
    std::stringstream Pieces(Written);
    std::string Part;
    std::vector<std::string> Names;
    while (std::getline(Pieces, Part, '+'))
        Names.push_back(Part);
    for (size_t I = 0; I < Names.size(); ++I) {
        std::string Keysym = Names[I];
        uint32_t Mask = 0;
        if (I + 1 < Names.size()) {
            // A modifier: its left key, and its bit in the modifier state.
            struct Modifier { const char *Name, *Key, *Xkb; };
            static const Modifier Modifiers[] = {
                {"Alt", "Alt_L", XKB_MOD_NAME_ALT}, {"Ctrl", "Control_L", XKB_MOD_NAME_CTRL},
                {"Shift", "Shift_L", XKB_MOD_NAME_SHIFT}, {"Super", "Super_L", XKB_MOD_NAME_LOGO}};
            const Modifier *Known = nullptr;
            for (const Modifier &Each : Modifiers)
                if (Keysym == Each.Name)
                    Known = &Each;
            if (!Known) {
                Error = "unknown modifier " + Keysym;
                return false;
            }
            Keysym = Known->Key;
            Mask = Map.Mask(Known->Xkb);
        }
        const xkb_keysym_t Sym = xkb_keysym_from_name(Keysym.c_str(), XKB_KEYSYM_NO_FLAGS);
        const int Code = Sym == XKB_KEY_NoSymbol ? -1 : Map.Code(Sym);
        if (Code < 0) {
            Error = "no key gives " + Keysym;
            return false;
        }
        Out.Codes.push_back(Code);
        Out.Masks.push_back(Mask);
    }
    return !Out.Codes.empty();
}

void Type(zwp_virtual_keyboard_v1 *Keyboard, const Chord &Keys)
{
    uint32_t Depressed = 0;
    for (size_t I = 0; I < Keys.Codes.size(); ++I) {
        zwp_virtual_keyboard_v1_key(Keyboard, NowMs(), Keys.Codes[I], WL_KEYBOARD_KEY_STATE_PRESSED);
        if (Keys.Masks[I]) {
            Depressed |= Keys.Masks[I];
            zwp_virtual_keyboard_v1_modifiers(Keyboard, Depressed, 0, 0, 0);
        }
    }
    for (size_t I = Keys.Codes.size(); I-- > 0;) {
        zwp_virtual_keyboard_v1_key(Keyboard, NowMs(), Keys.Codes[I], WL_KEYBOARD_KEY_STATE_RELEASED);
        if (Keys.Masks[I]) {
            Depressed &= ~Keys.Masks[I];
            zwp_virtual_keyboard_v1_modifiers(Keyboard, Depressed, 0, 0, 0);
        }
    }
}

} // namespace

int main()
{
    wl_display *Display = wl_display_connect(nullptr);
    if (!Display)
        return Fail("cannot connect to the compositor");
    Globals Found;
    wl_registry *Registry = wl_display_get_registry(Display);
    wl_registry_add_listener(Registry, &RegistryListener, &Found);
    wl_display_roundtrip(Display);
    if (!Found.Seat || !Found.Pointers || !Found.Keyboards)
        return Fail("the compositor offers no seat, or no virtual pointer or keyboard");

    Keys Map;
    if (!Map.Load())
        return Fail("cannot compile a Russian keymap");
    zwlr_virtual_pointer_v1 *Pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(Found.Pointers, Found.Seat);
    zwp_virtual_keyboard_v1 *Keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(Found.Keyboards, Found.Seat);
    const std::string Keymap = Map.Text();
    const int KeymapFile = memfd_create("keymap", MFD_CLOEXEC);
    if (KeymapFile < 0 || write(KeymapFile, Keymap.c_str(), Keymap.size() + 1) != static_cast<ssize_t>(Keymap.size() + 1))
        return Fail("cannot hand the keymap over");
    zwp_virtual_keyboard_v1_keymap(Keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, KeymapFile, Keymap.size() + 1);
    close(KeymapFile);
    if (wl_display_roundtrip(Display) < 0)
        return Fail("the compositor refused the devices");
    std::cout << "ready" << std::endl;

    // Runs one command; says what went wrong, or nothing.
    auto Run = [&](const std::string &Line) -> std::string {
        std::stringstream Words(Line);
        std::string Command, Argument;
        Words >> Command >> Argument;
        if (Command == "key") {
            Chord Keys;
            std::string Error;
            if (!Parse(Map, Argument, Keys, Error))
                return Error;
            Type(Keyboard, Keys);
        } else if (Command != "sync") {
            return "unknown command: " + Line;
        }
        if (wl_display_roundtrip(Display) < 0)
            return "the connection to the compositor broke";
        std::cout << "ok" << std::endl;
        return {};
    };

    if (const std::string Error = ServeSeatCommands(Display, Run); !Error.empty())
        return Fail(Error);
    zwlr_virtual_pointer_v1_destroy(Pointer);
    zwp_virtual_keyboard_v1_destroy(Keyboard);
    wl_display_roundtrip(Display);
    wl_display_disconnect(Display);
    return 0;
}
