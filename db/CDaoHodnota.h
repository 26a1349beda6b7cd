#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <new>
#include <utility>

// One value of a row a recordset holds, by its own type: what SQLite's interface gives (NULL, a
// 64-bit whole number, a real, a text, bytes) without a QVariant of its own, and any other value
// (a row of the server kinds, a value a write stored) as the QVariant it came as. Made into a
// QVariant only where a caller asks for one, it is the value Qt's SQLite driver reads: a whole
// number as qlonglong, a real as double, NULL as a null text.
//
// A tagged union of its own rather than a std::variant: most values of a row are numbers and
// NULLs, and a row's copy, move and destruction then test one tag and touch nothing else, where
// the variant went through a table of calls for every value (the rows read ahead for a block of
// employees are made, copied and freed by the ten thousand).
class CDaoHodnota
{
public:
    CDaoHodnota() noexcept : m_cislo(0) {}
    explicit CDaoHodnota(qint64 cislo) noexcept : m_cislo(cislo), m_druh(Druh::Cislo) {}
    explicit CDaoHodnota(double cislo) noexcept : m_realne(cislo), m_druh(Druh::Realne) {}
    explicit CDaoHodnota(QString text) noexcept : m_text(std::move(text)), m_druh(Druh::Text) {}
    explicit CDaoHodnota(QByteArray bajty) noexcept : m_bajty(std::move(bajty)), m_druh(Druh::Bajty)
    {
    }
    // Any value as it stands (the values of the server kinds and those a write stored).
    static CDaoHodnota Variant(QVariant hodnota) noexcept
    {
        CDaoHodnota h;
        new (&h.m_jina) QVariant(std::move(hodnota));
        h.m_druh = Druh::Jina;
        return h;
    }

    CDaoHodnota(const CDaoHodnota& jina) : m_druh(jina.m_druh)
    {
        if (m_druh < Druh::Text)
            m_cislo = jina.m_cislo; // a real too: the same eight bytes
        else
            kopirovat(jina);
    }
    CDaoHodnota(CDaoHodnota&& jina) noexcept : m_druh(jina.m_druh)
    {
        if (m_druh < Druh::Text)
            m_cislo = jina.m_cislo;
        else
            presunout(std::move(jina));
    }
    CDaoHodnota& operator=(const CDaoHodnota& jina)
    {
        if (this != &jina) {
            CDaoHodnota kopie(jina);
            *this = std::move(kopie);
        }
        return *this;
    }
    CDaoHodnota& operator=(CDaoHodnota&& jina) noexcept
    {
        if (this != &jina) {
            if (m_druh >= Druh::Text)
                znicit();
            m_druh = jina.m_druh;
            if (m_druh < Druh::Text)
                m_cislo = jina.m_cislo;
            else
                presunout(std::move(jina));
        }
        return *this;
    }
    ~CDaoHodnota()
    {
        if (m_druh >= Druh::Text)
            znicit();
    }

    bool IsNull() const
    {
        if (m_druh == Druh::Jina)
            return m_jina.isNull();
        return m_druh == Druh::Null;
    }
    // The whole number where the value is one as SQLite gives it (a qlonglong of another kind
    // too), null otherwise. Made inline wherever it is called: a row's load asks it of every
    // column.
    Q_ALWAYS_INLINE const qint64* Cislo() const
    {
        if (m_druh == Druh::Cislo)
            return &m_cislo;
        if (m_druh == Druh::Jina && !m_jina.data_ptr().is_null &&
            m_jina.metaType() == QMetaType::fromType<qlonglong>())
            return static_cast<const qint64*>(m_jina.constData());
        return nullptr;
    }
    const double* Realne() const { return m_druh == Druh::Realne ? &m_realne : nullptr; }
    const QString* Text() const { return m_druh == Druh::Text ? &m_text : nullptr; }
    // The value as it came, where it came as a QVariant.
    const QVariant* JakoPrisla() const { return m_druh == Druh::Jina ? &m_jina : nullptr; }

    QVariant JakoVariant() const
    {
        switch (m_druh) {
        case Druh::Cislo:
            return QVariant(qlonglong(m_cislo));
        case Druh::Realne:
            return QVariant(m_realne);
        case Druh::Text:
            return QVariant(m_text);
        case Druh::Bajty:
            return QVariant(m_bajty);
        case Druh::Jina:
            return m_jina;
        case Druh::Null:
            break;
        }
        return QVariant(QMetaType::fromType<QString>());
    }

private:
    // The kinds that own nothing come first: those from Text on hold a Qt value of their own.
    enum class Druh : quint8
    {
        Null,
        Cislo,
        Realne,
        Text,
        Bajty,
        Jina,
    };

    // The value of a kind from Text on, into this one's storage (its tag already set).
    void kopirovat(const CDaoHodnota& jina)
    {
        switch (m_druh) {
        case Druh::Text:
            new (&m_text) QString(jina.m_text);
            break;
        case Druh::Bajty:
            new (&m_bajty) QByteArray(jina.m_bajty);
            break;
        default:
            new (&m_jina) QVariant(jina.m_jina);
            break;
        }
    }
    void presunout(CDaoHodnota&& jina) noexcept
    {
        switch (m_druh) {
        case Druh::Text:
            new (&m_text) QString(std::move(jina.m_text));
            break;
        case Druh::Bajty:
            new (&m_bajty) QByteArray(std::move(jina.m_bajty));
            break;
        default:
            new (&m_jina) QVariant(std::move(jina.m_jina));
            break;
        }
    }
    void znicit() noexcept
    {
        switch (m_druh) {
        case Druh::Text:
            m_text.~QString();
            break;
        case Druh::Bajty:
            m_bajty.~QByteArray();
            break;
        default:
            m_jina.~QVariant();
            break;
        }
    }

    union {
        qint64 m_cislo;
        double m_realne;
        QString m_text;
        QByteArray m_bajty;
        QVariant m_jina;
    };
    Druh m_druh = Druh::Null;
};
