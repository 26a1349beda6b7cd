#pragma once

#include "db/CDaoHodnota.h"
#include "db/CDaoRadekSelectu.h"

#include <QByteArray>
#include <QString>
#include <QUtf8StringView>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <vector>

// A row of values kept by their own types (the rows read ahead for a block of employees) read as
// the current row of a select: a binding takes its whole numbers and texts straight from the
// values, and only a column that needs it makes the row's QVariants, each the one a read of
// whole rows gives (CDaoHodnota::JakoVariant).
class CDaoRadekHodnot final : public CDaoRadekSelectu
{
public:
    explicit CDaoRadekHodnot(const std::vector<CDaoHodnota>& hodnoty) : m_hodnoty(hodnoty) {}

    int PocetSloupcu() const override { return int(m_hodnoty.size()); }
    qint64 Cislo(int sloupec) const override
    {
        return Hodnota(sloupec).toLongLong(); // 0 for NULL, as SQLite gives it
    }
    bool CeleCislo(int sloupec, qint64& cislo) const override
    {
        if (sloupec < 0 || sloupec >= PocetSloupcu())
            return false;
        const qint64* ulozene = m_hodnoty[std::size_t(sloupec)].Cislo();
        if (!ulozene)
            return false;
        cislo = *ulozene;
        return true;
    }
    QString Text(int sloupec) const override
    {
        if (const QString* text = hodnota(sloupec).Text())
            return *text;
        const QVariant v = Hodnota(sloupec);
        return v.isNull() ? QString() : v.toString();
    }
    QUtf8StringView TextUtf8(int sloupec) const override
    {
        // Valid while the row is the current one: until the next call of this.
        m_utf8 = Text(sloupec).toUtf8();
        return QUtf8StringView(m_utf8.constData(), m_utf8.size());
    }
    bool UlozenyText(int sloupec, QString& text) const override
    {
        const CDaoHodnota& ulozena = hodnota(sloupec);
        if (const QString* ulozeny = ulozena.Text()) {
            text = *ulozeny;
            return true;
        }
        if (!ulozena.IsNull())
            return false;
        text = QString();
        return true;
    }
    QVariant Hodnota(int sloupec) const override { return hodnota(sloupec).JakoVariant(); }
    void Hodnoty(std::vector<QVariant>& hodnoty) const override
    {
        hodnoty.resize(m_hodnoty.size());
        for (std::size_t i = 0; i < m_hodnoty.size(); ++i)
            hodnoty[i] = m_hodnoty[i].JakoVariant();
    }

private:
    const CDaoHodnota& hodnota(int sloupec) const
    {
        static const CDaoHodnota null;
        return sloupec >= 0 && sloupec < PocetSloupcu() ? m_hodnoty[std::size_t(sloupec)] : null;
    }

    const std::vector<CDaoHodnota>& m_hodnoty;
    mutable QByteArray m_utf8;
};
