#pragma once

#include <QString>
#include <stdexcept>

// A refused operation of the XML document: the building, saving and reading operations of
// CAoXMLLibrary raise it to their caller, which reports the export or look-up as failed.
class CAoXMLError : public std::runtime_error
{
public:
    // Result codes in the form the export writers log them (signed 32-bit).
    static constexpr qint32 kFail = static_cast<qint32>(0x80004005u);
    static constexpr qint32 kInvalidArgument = static_cast<qint32>(0x80070057u);
    static constexpr qint32 kHierarchy = static_cast<qint32>(0x80070575u);
    static constexpr qint32 kWriteFault = static_cast<qint32>(0x8007001Du);

    CAoXMLError(qint32 code, const QString& text)
        : std::runtime_error(text.toStdString()), m_code(code), m_text(text)
    {
    }

    qint32 code() const { return m_code; }
    QString text() const { return m_text; }

private:
    qint32 m_code;
    QString m_text;
};
