#pragma once

#include "common/CItemSink.h"
#include "forms/CAoKontrolaPrvek.h"

#include <QString>
#include <QtGlobal>

// The items of a form's combo or list control, as the data services fill one.
class KontrolaPrvekSink : public CItemSink
{
public:
    explicit KontrolaPrvekSink(CAoKontrolaPrvek& prvek) : m_prvek(prvek) {}
    int AddItem(const QString& text, quint32 code) override
    {
        m_prvek.m_polozky.append(text);
        m_prvek.m_data.append(qint32(code));
        return 1;
    }
    void ResetContent() override
    {
        m_prvek.m_polozky.clear();
        m_prvek.m_data.clear();
    }

private:
    CAoKontrolaPrvek& m_prvek;
};
