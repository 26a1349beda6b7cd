#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// Answers the modal windows that a step of a window test opens, each once it shows, in the
// order they come; a step that opens nothing at all is no failure, but a modal window that
// nobody answers within the time limit fails the test and is closed, so that a test waits for
// what it expects and never hangs on a window that came late, came early or did not come.
//
//     ModalAnswers odpovedi;
//     odpovedi.then(clickButton(1)).then(clickMessageBox(QMessageBox::Cancel));
//     QTest::keyClick(list, Qt::Key_Return);   // runs the dialogs; returns once they closed
//     EXPECT_TRUE(odpovedi.allGiven());
class ModalAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalAnswers(int limitMs = 5000) : m_limitMs(limitMs)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
        m_waiting.start();
    }

    // Queues the answer to the next modal window that opens.
    ModalAnswers& then(Answer answer)
    {
        m_answers.push_back(std::move(answer));
        return *this;
    }

    bool allGiven() const { return m_answers.empty(); }

private:
    void tick()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window == m_answered) {
            m_waiting.restart();
            return;
        }
        if (!m_answers.empty() && !m_pending) {
            m_answered = window;
            m_waiting.restart();
            // Answered once this turn of the timer is over: what the answer opens runs an event
            // loop of its own, in which this timer goes on answering.
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this, window = QPointer<QWidget>(window), answer = m_answers.front()] {
                    m_pending = false;
                    if (window)
                        answer(window);
                },
                Qt::QueuedConnection);
            m_answers.pop_front();
            return;
        }
        if (m_waiting.elapsed() < m_limitMs)
            return;
        ADD_FAILURE() << "a modal window " << window->metaObject()->className() << " \""
                      << window->windowTitle().toStdString() << "\" was left unanswered";
        m_answered = window;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    int m_limitMs;
    std::deque<Answer> m_answers;
    QPointer<QWidget> m_answered;
    QElapsedTimer m_waiting;
    QTimer m_timer;
    bool m_pending = false;
};

// The answer that takes a message box's text into `text` and closes the box as accepted.
inline ModalAnswers::Answer readMessage(QString& text)
{
    return [&text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    };
}
