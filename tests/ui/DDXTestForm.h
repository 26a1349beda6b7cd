#pragma once

#include "ui/CDataExchange.h"
#include "ui/DlgItem.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>

// A form with two edits for exchange tests: the exchanged one (id kEditId) and another that
// holds the focus before an exchange. Messages of refused texts are collected instead of shown.
class DDXTestForm
{
public:
    static constexpr int kEditId = 100;

    DDXTestForm()
    {
        other = new QLineEdit(&dialog);
        edit = new QLineEdit(&dialog);
        SetDlgCtrlID(edit, kEditId);
    }

    // Types the text and runs a save exchange; false when it was refused.
    bool Save(const QString& text, const std::function<void(CDataExchange*)>& exchange)
    {
        edit->setText(text);
        return UpdateData(&dialog, true, exchange, Collector());
    }

    // Runs a load exchange and returns what the edit shows.
    QString Load(const std::function<void(CDataExchange*)>& exchange)
    {
        UpdateData(&dialog, false, exchange, Collector());
        return edit->text();
    }

    CDataExchange::ShowMessageFn Collector()
    {
        return [this](QWidget*, const QString& text) { messages.append(text); };
    }

    QWidget dialog;
    QLineEdit* edit;  // owned by the dialog
    QLineEdit* other; // owned by the dialog
    QStringList messages;
};
