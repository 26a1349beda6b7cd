#pragma once

#include <QString>
#include <exception>

// The program's exception: carries the string-table id of its message and loads the text on
// demand. The payroll engine throws it when a rule is asked for something outside its range.
class CZulpasException : public std::exception
{
public:
    // Message id 100: "Chyba aplikace Zulpas pro Windows <bad constructor>!".
    static constexpr int kMessageId = 100;

    CZulpasException() = default;
    CZulpasException(bool autoDelete, int messageId)
        : m_autoDelete(autoDelete), m_messageId(messageId)
    {
    }
    ~CZulpasException() override = default;

    static const char* GetRuntimeClassName() { return "CZulpasException"; }

    bool IsAutoDelete() const { return m_autoDelete; }
    // 0 when the exception carries no message.
    int GetMessageId() const { return m_messageId; }
    // The message text from the string table; empty without a message id.
    QString GetErrorMessage() const;
    const char* what() const noexcept override;

private:
    bool m_autoDelete = true;
    int m_messageId = 0;
};

// Throws the program's one static exception (message id 100) by reference; it never returns.
[[noreturn]] void ThrowZulpasException();
