#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <utility>
#include <variant>

// One value of a row a recordset holds, by its own type: what SQLite's interface gives (NULL, a
// 64-bit whole number, a real, a text, bytes) without a QVariant of its own, and any other value
// (a row of the server kinds, a value a write stored) as the QVariant it came as. Made into a
// QVariant only where a caller asks for one, it is the value Qt's SQLite driver reads: a whole
// number as qlonglong, a real as double, NULL as a null text.
class CDaoHodnota
{
public:
    CDaoHodnota() = default;
    explicit CDaoHodnota(qint64 cislo) : m_hodnota(cislo) {}
    explicit CDaoHodnota(double cislo) : m_hodnota(cislo) {}
    explicit CDaoHodnota(QString text) : m_hodnota(std::move(text)) {}
    explicit CDaoHodnota(QByteArray bajty) : m_hodnota(std::move(bajty)) {}
    // Any value as it stands (the values of the server kinds and those a write stored).
    static CDaoHodnota Variant(QVariant hodnota)
    {
        CDaoHodnota h;
        h.m_hodnota = std::move(hodnota);
        return h;
    }

    bool IsNull() const
    {
        if (const auto* jina = std::get_if<QVariant>(&m_hodnota))
            return jina->isNull();
        return std::holds_alternative<std::monostate>(m_hodnota);
    }
    // The whole number where the value is one as SQLite gives it (a qlonglong of another kind
    // too), null otherwise. Made inline wherever it is called: a row's load asks it of every
    // column.
    Q_ALWAYS_INLINE const qint64* Cislo() const
    {
        if (const auto* cislo = std::get_if<qint64>(&m_hodnota))
            return cislo;
        if (const auto* jina = std::get_if<QVariant>(&m_hodnota);
            jina && !jina->data_ptr().is_null &&
            jina->metaType() == QMetaType::fromType<qlonglong>())
            return static_cast<const qint64*>(jina->constData());
        return nullptr;
    }
    const double* Realne() const { return std::get_if<double>(&m_hodnota); }
    const QString* Text() const { return std::get_if<QString>(&m_hodnota); }
    // The value as it came, where it came as a QVariant.
    const QVariant* JakoPrisla() const { return std::get_if<QVariant>(&m_hodnota); }

    QVariant JakoVariant() const
    {
        switch (m_hodnota.index()) {
        case 1:
            return QVariant(qlonglong(std::get<qint64>(m_hodnota)));
        case 2:
            return QVariant(std::get<double>(m_hodnota));
        case 3:
            return QVariant(std::get<QString>(m_hodnota));
        case 4:
            return QVariant(std::get<QByteArray>(m_hodnota));
        case 5:
            return std::get<QVariant>(m_hodnota);
        default:
            return QVariant(QMetaType::fromType<QString>());
        }
    }

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray, QVariant> m_hodnota;
};
