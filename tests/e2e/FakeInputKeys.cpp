// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// A keyboard on KWin's seat through its fake input protocol, held open for
// as long as this program runs: a headless KWin has no input device, and
// the device this adds is the seat's keyboard, so the game is told of a
// keyboard only once it exists, and loses it when it goes. Types keys on
// command, one command a line on standard input, each answered "ok" on
// standard output once KWin has handled it:
//   key KEYSYM   a press and release of the key that gives KEYSYM on a US
//                keyboard (KWin's own layout), e.g. F10, Return, Escape
//   sync         a round trip
// Says "ready" once the device is on the seat; ends with its input or with
// the compositor. Exits with status 3 when KWin offers no fake input that
// can type keys (version 4): KWin hides it unless told not to check.

#include "fake-input-client-protocol.h"

#include "SeatCommands.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The first version that has keyboard_key.
constexpr uint32_t KeysSince = 4;

void OnGlobal(void *Data, wl_registry *Registry, uint32_t Name, const char *Interface, uint32_t Version)
{
    auto *Found = static_cast<org_kde_kwin_fake_input **>(Data);
    if (!std::strcmp(Interface, org_kde_kwin_fake_input_interface.name) && Version >= KeysSince && !*Found)
        *Found = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(Registry, Name, &org_kde_kwin_fake_input_interface, KeysSince));
}
void OnGlobalRemove(void *, wl_registry *, uint32_t) {}
const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

int Fail(const std::string &Why, int Status = 1)
{
    std::cerr << "fake-input-keys: " << Why << '\n';
    return Status;
}

// The evdev code of the key that gives Keysym on the first level of a US
// keyboard, or -1.
int Code(xkb_keymap *Keymap, const std::string &Name)
{
    const xkb_keysym_t Keysym = xkb_keysym_from_name(Name.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (Keysym == XKB_KEY_NoSymbol)
        return -1;
    for (xkb_keycode_t Key = xkb_keymap_min_keycode(Keymap); Key <= xkb_keymap_max_keycode(Keymap); ++Key) {
        const xkb_keysym_t *Syms = nullptr;
        const int Count = xkb_keymap_key_get_syms_by_level(Keymap, Key, 0, 0, &Syms);
        for (int I = 0; I < Count; ++I)
            if (Syms[I] == Keysym)
                return static_cast<int>(Key) - 8;
    }
    return -1;
}

} // namespace

int main()
{
    xkb_context *Context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names Names = {"evdev", "pc105", "us", "", ""};
    xkb_keymap *Keymap = Context ? xkb_keymap_new_from_names(Context, &Names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    wl_display *Display = Keymap ? wl_display_connect(nullptr) : nullptr;
    wl_registry *Registry = nullptr;
    org_kde_kwin_fake_input *Fake = nullptr;
    // Everything given back on every way out, so that a leak checker has
    // nothing to say: the key device leaves the seat as the connection ends.
    auto Finish = [&](int Status) {
        if (Fake)
            wl_proxy_destroy(reinterpret_cast<wl_proxy *>(Fake)); // no destructor request before version 5
        if (Registry)
            wl_registry_destroy(Registry);
        if (Display)
            wl_display_disconnect(Display);
        xkb_keymap_unref(Keymap);
        xkb_context_unref(Context);
        return Status;
    };
    if (!Keymap)
        return Finish(Fail("cannot compile a US keymap"));
    if (!Display)
        return Finish(Fail("cannot connect to the compositor"));
    Registry = wl_display_get_registry(Display);
    wl_registry_add_listener(Registry, &RegistryListener, &Fake);
    if (wl_display_roundtrip(Display) < 0)
        return Finish(Fail("the connection to the compositor broke"));
    if (!Fake)
        return Finish(Fail("the compositor offers no org_kde_kwin_fake_input of version 4 or later", 3));
    // KWin takes events only from a device that has asked.
    org_kde_kwin_fake_input_authenticate(Fake, "zelmarki end-to-end test", "types the player's keys");
    if (wl_display_roundtrip(Display) < 0)
        return Finish(Fail("the compositor refused the device"));
    std::cout << "ready" << std::endl;

    // Runs one command; says what went wrong, or nothing.
    auto Run = [&](const std::string &Line) -> std::string {
        std::stringstream Words(Line);
        std::string Command, Argument;
        Words >> Command >> Argument;
        if (Command == "key") {
            const int Key = Code(Keymap, Argument);
            if (Key < 0)
                return "no key gives " + Argument;
            for (const uint32_t State : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED}) {
                org_kde_kwin_fake_input_keyboard_key(Fake, static_cast<uint32_t>(Key), State);
                if (wl_display_roundtrip(Display) < 0)
                    return "the connection to the compositor broke";
            }
        } else if (Command != "sync") {
            return "unknown command: " + Line;
        }
        if (wl_display_roundtrip(Display) < 0)
            return "the connection to the compositor broke";
        std::cout << "ok" << std::endl;
        return {};
    };

    if (const std::string Error = ServeSeatCommands(Display, Run); !Error.empty())
        return Finish(Fail(Error));
    return Finish(0);
}
