#pragma once

#include "ui/CDataExchange.h"
#include "ui/WindowText.h"

#include <QString>

// The exchange reads at most this many characters of a control's text.
inline constexpr qsizetype kMaxDDXText = 31;

// One exchange of a value typed as text. Save: `parse` takes the control's text (at most
// `maxChars` characters) and stores the value, false refusing the text, which shows the message
// and fails the exchange. Load: the control shows `format()`.
template <class Parse, class Format>
void ExchangeParsedText(CDataExchange* pDX, int nIDC, int messageId, Parse parse, Format format,
                        qsizetype maxChars = kMaxDDXText)
{
    QWidget* control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!parse(GetWindowText(control, maxChars))) {
            pDX->MessageBoxPole(messageId);
            pDX->Fail();
        }
        return;
    }
    SetWindowText(control, format());
}
