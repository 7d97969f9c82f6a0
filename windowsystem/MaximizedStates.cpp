// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "MaximizedStates.h"

#include <QGuiApplication>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

xcb_atom_t Atom(xcb_connection_t *Connection, std::string_view Name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Reply(
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, false, Name.size(), Name.data()), nullptr),
        &std::free);
    return Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

void LeaveMaximizedStates(QWindow *Window)
{
    // The offscreen platform answers as an X11 application too, with no
    // connection while it has no display.
    const auto *X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->connection() || QGuiApplication::platformName() != QLatin1String("xcb") || !Window->handle())
        return;
    xcb_connection_t *Connection = X11->connection();
    static const xcb_atom_t State = Atom(Connection, "_NET_WM_STATE");
    static const xcb_atom_t Vertical = Atom(Connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    static const xcb_atom_t Horizontal = Atom(Connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> Tree(
        xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Window->winId()), nullptr), &std::free);
    if (!Tree)
        return;
    // A client's request to change its state goes to the root window, where
    // the manager listens (EWMH): remove (0) both maximized states, asked by
    // an application (1).
    xcb_client_message_event_t Request{};
    Request.response_type = XCB_CLIENT_MESSAGE;
    Request.format = 32;
    Request.window = Window->winId();
    Request.type = State;
    Request.data.data32[0] = 0;
    Request.data.data32[1] = Vertical;
    Request.data.data32[2] = Horizontal;
    Request.data.data32[3] = 1;
    xcb_send_event(Connection, false, Tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&Request));
    xcb_flush(Connection);
}
