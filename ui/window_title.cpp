#include "ui/window_title.h"

#include <QGuiApplication>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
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

// The properties are written when the window is shown: its native window
// exists then and is not yet on the screen. (Asking for the native window
// earlier, with winId(), would make Qt build a second one when the box is
// made modal.)
class OnShow final : public QObject {
 public:
  OnShow(QWidget& window, std::function<void(QWidget&)> write)
      : QObject(&window), write_(std::move(write)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType())
      write_(*static_cast<QWidget*>(watched));
    return false;
  }

 private:
  std::function<void(QWidget&)> write_;
};

void WriteEmptyName(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !window.windowTitle().isEmpty()) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  SetProperty(connection, id, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), {});
  SetProperty(connection, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, {});
  xcb_flush(connection);
}

// WM_CLASS holds the instance name, then the class name, each ending in a
// NUL; the instance name stays Qt's, the class half is made empty.
void WriteEmptyClass(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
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
  SetProperty(connection, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, instance + '\0' + '\0');
  xcb_flush(connection);
}

}  // namespace

void ShowTitleAsIs(QWidget& window) {
  // Qt names a window with a title as it is.
  if (window.windowTitle().isEmpty()) new OnShow(window, WriteEmptyName);
}

void SetWindowClass(QWidget& window, const QString& applicationTitle) {
  // Qt's class half is the application name, which is the title unless the
  // title is empty.
  if (applicationTitle.isEmpty()) new OnShow(window, WriteEmptyClass);
}

}  // namespace ui
