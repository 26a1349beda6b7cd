#pragma once

#include "db/CDaoRadekZapisu.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A valid date of the calendar written by a row, by the parts its date gives (the year from 100
// on): the desktop kind stores it as its ISO text, composed as it is bound, and the other kinds
// get it as a QDateTime.
struct CDaoDenZapisu
{
    qint32 rok;
    quint8 mesic, den, hodina, minuta, sekunda;

    // The QDateTime in UTC a row's write binds for the date (DateToWriteVariant).
    QVariant JakoVariant() const;
    // "YYYY-MM-DD", with " HH:MM:SS" when it has a time of day (DateToIsoText), in ASCII at
    // `cil`, which has room for kNejvicZnaku; gives the number of characters.
    static constexpr std::size_t kNejvicZnaku = 32;
    std::size_t IsoText(char* cil) const;
    QString IsoText() const;
};

// One value of a row written to a table with fixed columns, by its own type: the types a row
// binding writes most (NULL, a whole number of 32 bits, a real, a text, a date of the calendar)
// without a QVariant each, and any other value (a 64-bit number) as the QVariant it came as.
// JakoVariant gives the QVariant the value was or would have been, so a write that needs
// QVariants (the server kinds) gets the same ones.
class CDaoHodnotaZapisu
{
public:
    // Which of its types the value holds.
    enum class Druh
    {
        Null,
        Cele,
        Realne,
        Text,
        JakoPrisla,
        Den
    };

    // NULL; only the kind is written (a value-initialised variant would clear all its bytes
    // first, and a row's room is made of these).
    CDaoHodnotaZapisu() noexcept : m_hodnota(std::in_place_index<0>) {}
    CDaoHodnotaZapisu(const CDaoHodnotaZapisu& jina) : m_hodnota(jina.m_hodnota) {}
    CDaoHodnotaZapisu(CDaoHodnotaZapisu&& jina) noexcept : m_hodnota(std::move(jina.m_hodnota)) {}
    CDaoHodnotaZapisu& operator=(const CDaoHodnotaZapisu& jina)
    {
        m_hodnota = jina.m_hodnota;
        return *this;
    }
    CDaoHodnotaZapisu& operator=(CDaoHodnotaZapisu&& jina) noexcept
    {
        m_hodnota = std::move(jina.m_hodnota);
        return *this;
    }
    // Most values of a row are numbers, NULLs and dates, which own nothing: their end is
    // a test of the kind, not a visit through the variant's table of destructors.
    ~CDaoHodnotaZapisu()
    {
        if (const Druh druh = GetDruh(); druh == Druh::Text || druh == Druh::JakoPrisla)
            m_hodnota.~Hodnota();
    }
    explicit CDaoHodnotaZapisu(qint32 cislo) noexcept : m_hodnota(cislo) {}
    explicit CDaoHodnotaZapisu(double cislo) noexcept : m_hodnota(cislo) {}
    explicit CDaoHodnotaZapisu(QString text) noexcept : m_hodnota(std::move(text)) {}
    explicit CDaoHodnotaZapisu(const CDaoDenZapisu& den) noexcept : m_hodnota(den) {}
    // Any value: a type kept apart where the QVariant is a non-null one of it, NULL for an
    // invalid one, every other value as it stands.
    explicit CDaoHodnotaZapisu(const QVariant& hodnota) : m_hodnota()
    {
        if (!hodnota.isValid())
            return;
        const QVariant::Private& d = hodnota.data_ptr();
        if (d.is_null) {
            m_hodnota = hodnota;
            return;
        }
        const QMetaType typ = d.type();
        if (typ == QMetaType::fromType<int>())
            m_hodnota = qint32(*static_cast<const int*>(hodnota.constData()));
        else if (typ == QMetaType::fromType<double>())
            m_hodnota = *static_cast<const double*>(hodnota.constData());
        else if (typ == QMetaType::fromType<QString>())
            m_hodnota = *static_cast<const QString*>(hodnota.constData());
        else
            m_hodnota = hodnota;
    }

    Druh GetDruh() const { return Druh(m_hodnota.index()); }
    bool IsNull() const { return std::holds_alternative<std::monostate>(m_hodnota); }
    const qint32* Cele() const { return std::get_if<qint32>(&m_hodnota); }
    const double* Realne() const { return std::get_if<double>(&m_hodnota); }
    const QString* Text() const { return std::get_if<QString>(&m_hodnota); }
    const QVariant* JakoPrisla() const { return std::get_if<QVariant>(&m_hodnota); }
    const CDaoDenZapisu* Den() const { return std::get_if<CDaoDenZapisu>(&m_hodnota); }
    // The text of a value that is one, also of a null text that came as its QVariant; else null.
    const QString* TextJakkoli() const
    {
        if (const QString* text = Text())
            return text;
        const QVariant* jina = JakoPrisla();
        return jina && jina->typeId() == QMetaType::QString
                   ? static_cast<const QString*>(jina->constData())
                   : nullptr;
    }

    QVariant JakoVariant() const
    {
        switch (GetDruh()) {
        case Druh::Cele:
            return QVariant(std::get<qint32>(m_hodnota));
        case Druh::Realne:
            return QVariant(std::get<double>(m_hodnota));
        case Druh::Text:
            return QVariant(std::get<QString>(m_hodnota));
        case Druh::JakoPrisla:
            return std::get<QVariant>(m_hodnota);
        case Druh::Den:
            return std::get<CDaoDenZapisu>(m_hodnota).JakoVariant();
        case Druh::Null:
            break;
        }
        return QVariant();
    }

private:
    // In the order of Druh.
    using Hodnota = std::variant<std::monostate, qint32, double, QString, QVariant, CDaoDenZapisu>;
    // In a union, so that the destructor above decides whether the variant's runs.
    union {
        Hodnota m_hodnota;
    };
};

// The values of a row appended one after another in room made for them first. A vector's
// emplace_back carries its growth inline, and the compiler leaves it out of line in a large
// unit: some twenty instructions a value, more than the value's own store. Here the room is
// made at once as NULL values, for the count the writer knows; each value is then made in
// place of the next NULL (which owns nothing to end), a value beyond the room making more,
// and Vzit gives back the room not taken.
class CDaoPridavaniHodnot
{
public:
    // After the values `radek` holds, room for `pocet` more.
    CDaoPridavaniHodnot(CDaoRadekZapisu radek, std::size_t pocet) : m_radek(std::move(radek))
    {
        const std::size_t drive = m_radek.size();
        m_radek.resize(drive + pocet);
        m_dalsi = m_radek.data() + drive;
        m_konec = m_radek.data() + m_radek.size();
    }

    template <class... A> [[gnu::always_inline]] void operator()(A&&... hodnota)
    {
        if (m_dalsi == m_konec) [[unlikely]]
            rozsirit();
        if constexpr (std::is_nothrow_constructible_v<CDaoHodnotaZapisu, A&&...>) {
            std::construct_at(m_dalsi, std::forward<A>(hodnota)...);
        } else {
            // Should the value fail to be made, a NULL stands there again.
            try {
                std::construct_at(m_dalsi, std::forward<A>(hodnota)...);
            } catch (...) {
                std::construct_at(m_dalsi);
                throw;
            }
        }
        ++m_dalsi;
    }
    // The values appended so far, with those the row held before.
    std::size_t Pocet() const { return std::size_t(m_dalsi - m_radek.data()); }
    // The row, without the room not taken.
    CDaoRadekZapisu Vzit()
    {
        m_radek.resize(Pocet());
        return std::move(m_radek);
    }

private:
    // Room for more values than were counted.
    void rozsirit();

    CDaoRadekZapisu m_radek;
    CDaoHodnotaZapisu* m_dalsi = nullptr;
    CDaoHodnotaZapisu* m_konec = nullptr;
};

inline CDaoRadekZapisu RadekZapisu(const QList<QVariant>& hodnoty)
{
    CDaoRadekZapisu radek;
    radek.reserve(std::size_t(hodnoty.size()));
    for (const QVariant& hodnota : hodnoty)
        radek.emplace_back(hodnota);
    return radek;
}

inline QList<QVariant> VariantyZapisu(const CDaoRadekZapisu& radek)
{
    QList<QVariant> hodnoty;
    hodnoty.reserve(qsizetype(radek.size()));
    for (const CDaoHodnotaZapisu& hodnota : radek)
        hodnoty.append(hodnota.JakoVariant());
    return hodnoty;
}
