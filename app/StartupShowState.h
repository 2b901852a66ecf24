#pragma once

#include <Qt>

// The window state that the launcher asked for: on Windows the show command of
// the process's start-up information (maximised, minimised or normal); other
// platforms pass none, so the window shows normally.
Qt::WindowState startupShowState();
