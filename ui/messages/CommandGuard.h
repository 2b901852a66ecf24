#pragma once

#include <functional>

class QWidget;

namespace quarnel {

// Runs one command of the main form. An error that leaves the command goes to
// the application's error handler here: exceptions must not unwind through
// Qt's event dispatch.
void runGuarded(QWidget *mainForm, const std::function<void()> &command);

// A slot for connect() that runs the form's handler through runGuarded.
template<typename Form, typename... Args> auto guarded(Form *form, void (Form::*handler)(Args...)) {
    return [form, handler](Args... args) { runGuarded(form, [&] { (form->*handler)(args...); }); };
}

} // namespace quarnel
