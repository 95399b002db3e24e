#include "windows/game_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/form1_design.h"

namespace novaferry {
namespace {

constexpr wchar_t className[] = L"NovaferryForm1";
// Captioned, with the system menu, minimize, maximize and a sizing border.
constexpr DWORD framedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int iconResource = 1;

std::wstring caption() {
  const std::string narrow = form1Caption;
  return std::wstring(narrow.begin(), narrow.end());
}

void registerClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  // One device context kept for the window's life: every frame draws through
  // it. A new size moves the playfield, so all of the window is painted anew.
  type.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  type.lpfnWndProc = procedure;
  type.hInstance = instance;
  type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
  type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  type.lpszClassName = className;
  if (RegisterClassExW(&type) == 0) {
    throw std::runtime_error("cannot register the window class (error " +
                             std::to_string(GetLastError()) + ")");
  }
}

// The factor the window opens at on a monitor of `dpi` dots per inch: the
// monitor's scale rounded to a whole number, halves up, at least 1.
int factorForDpi(int dpi) {
  return std::max(1, (dpi + dotsPerInch / 2) / dotsPerInch);
}

// The outer size of a framed window whose client area shows the playfield at
// `factor`.
SIZE framedSize(int factor, UINT dpi) {
  RECT outer{0, 0, clientWidth * factor, clientHeight * factor};
  AdjustWindowRectExForDpi(&outer, framedStyle, FALSE, 0, dpi);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// At the monitor's scale, but never larger than its work area holds; centred
// there, or at its top-left corner when even 1:1 does not fit, so that the
// caption stays on screen.
void openAtMonitorScale(HWND window) {
  const UINT dpi = GetDpiForWindow(window);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  const LONG workWidth = work.right - work.left;
  const LONG workHeight = work.bottom - work.top;
  int factor = factorForDpi(static_cast<int>(dpi));
  SIZE size = framedSize(factor, dpi);
  while (factor > 1 && (size.cx > workWidth || size.cy > workHeight)) {
    size = framedSize(--factor, dpi);
  }
  SetWindowPos(window, nullptr, work.left + std::max(0L, (workWidth - size.cx) / 2),
               work.top + std::max(0L, (workHeight - size.cy) / 2), size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

GameWindow::GameWindow(HINSTANCE instance, const Canvas& frame, WNDPROC procedure, void* owner)
    : frame_(frame) {
  registerClass(instance, procedure);
  window_ =
      CreateWindowExW(0, className, caption().c_str(), framedStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      clientWidth, clientHeight, nullptr, nullptr, instance, owner);
  if (window_ == nullptr) {
    throw std::runtime_error("cannot open the window (error " + std::to_string(GetLastError()) +
                             ")");
  }
  openAtMonitorScale(window_);
  dc_ = GetDC(window_);
  // A whole factor enlarges each pixel to a square of copies of it.
  SetStretchBltMode(dc_, COLORONCOLOR);
  // The frame's 0x00RRGGBB pixels are a 32-bit bitmap's, rows from the top.
  BITMAPINFOHEADER& header = bitmap_.bmiHeader;
  header.biSize = sizeof(header);
  header.biWidth = frame_.width();
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  framed_.length = sizeof(framed_);
}

GameWindow::~GameWindow() {
  if (IsWindow(window_)) {
    ReleaseDC(window_, dc_);
    DestroyWindow(window_);
  }
}

void GameWindow::show(int command) {
  ShowWindow(window_, command);
  UpdateWindow(window_);
}

Placement GameWindow::placement() const {
  RECT client{};
  GetClientRect(window_, &client);
  return wholePlacement(client.right, client.bottom);
}

bool GameWindow::playfieldAt(int x, int y, int& px, int& py) const {
  const auto pixel = novaferry::playfieldAt(placement(), x, y);
  if (pixel) {
    px = (*pixel)[0];
    py = (*pixel)[1];
  }
  return pixel.has_value();
}

// Only the rows of `area` are handed over, as a bitmap of their own, so that
// the source's y is never read against the bitmap's height.
void GameWindow::send(const Rect& area, const Placement& at) {
  bitmap_.bmiHeader.biHeight = -area.h;
  const Rect to = inWindow(at, area);
  StretchDIBits(dc_, to.x, to.y, to.w, to.h, area.x, 0, area.w, area.h, frame_.row(area.y),
                &bitmap_, DIB_RGB_COLORS, SRCCOPY);
}

void GameWindow::present(const FrameChanges& changes) {
  if ((!whole_ && changes.empty()) || IsIconic(window_)) {
    return;
  }
  const Placement at = placement();
  if (whole_) {
    RECT client{};
    GetClientRect(window_, &client);
    for (const Rect& bar : bars(at, client.right, client.bottom)) {
      if (!bar.empty()) {
        PatBlt(dc_, bar.x, bar.y, bar.w, bar.h, BLACKNESS);
      }
    }
  }
  if (whole_ || changes.all) {
    send(clientArea, at);
  } else {
    for (const Rect& area : changes.rects) {
      send(area, at);
    }
  }
  GdiFlush();
  whole_ = false;
}

void GameWindow::paint() {
  PAINTSTRUCT paint{};
  BeginPaint(window_, &paint);
  EndPaint(window_, &paint);
  whole_ = true;
  present(FrameChanges{});
}

void GameWindow::resized() {
  whole_ = true;
}

void GameWindow::limitSize(MINMAXINFO& limits) const {
  if (fullscreen_) {
    return;
  }
  const SIZE least = framedSize(1, GetDpiForWindow(window_));
  limits.ptMinTrackSize = POINT{least.cx, least.cy};
}

void GameWindow::toggleFullscreen() {
  if (fullscreen_) {
    SetWindowLongPtrW(window_, GWL_STYLE, framedStyle | WS_VISIBLE);
    SetWindowPlacement(window_, &framed_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    fullscreen_ = false;
  } else {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetWindowPlacement(window_, &framed_) ||
        !GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
      return;
    }
    const RECT& screen = monitor.rcMonitor;
    SetWindowLongPtrW(window_, GWL_STYLE, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    fullscreen_ = true;
  }
  whole_ = true;
}

void GameWindow::dpiChanged(int dpi, const RECT& suggested) {
  if (fullscreen_ || IsZoomed(window_)) {
    return;
  }
  const SIZE size = framedSize(factorForDpi(dpi), static_cast<UINT>(dpi));
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  whole_ = true;
}

}  // namespace novaferry
