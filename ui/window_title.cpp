#include "ui/window_title.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace ui {

namespace {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                       : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void SetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 xcb_atom_t type, const QByteArray& value) {
  if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                      static_cast<uint32_t>(value.size()), value.constData());
}

}  // namespace

void ShowTitleAsIs(QWidget& window) {
  // Qt names a window with a title as it is.
  if (!window.windowTitle().isEmpty()) return;
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  SetProperty(connection, id, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), {});
  SetProperty(connection, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, {});
  xcb_flush(connection);
}

void SetWindowClass(QWidget& window, const QString& applicationTitle) {
  // Qt's class half is the application name, which is the title unless the
  // title is empty.
  if (!applicationTitle.isEmpty()) return;
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // WM_CLASS holds the instance name, then the class name, each ending in
  // a NUL; the instance name stays Qt's.
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  QByteArray instance;
  if (reply != nullptr && reply->format == 8) {
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    instance = QByteArray(value, static_cast<qsizetype>(qstrnlen(value, length)));
  }
  const QByteArray value = instance + '\0' + '\0';
  SetProperty(connection, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, value);
  xcb_flush(connection);
}

}  // namespace ui
