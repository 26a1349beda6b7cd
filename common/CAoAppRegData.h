#pragma once

#include "common/CAoRegKey.h"

#include <QString>
#include <optional>

// The path of a registered data set in the machine settings, with key opening and value
// readers. The keys: "Software", the maker key, the product key (program-wide values), the
// application key, the data-set name (one data set's values; its "Engines" sub-key holds the
// workgroup file).
// Holds no open key: every operation opens and closes what it needs, so the object may be
// copied and pointed at another data set at any time.
class CAoAppRegData
{
public:
    // Maker and product key from the running application (organisation and application name).
    explicit CAoAppRegData(const QString& appNazev);
    CAoAppRegData(const CAoAppRegData&) = default;
    CAoAppRegData& operator=(const CAoAppRegData&) = default;
    virtual ~CAoAppRegData();

    // As the constructor, on an existing object; the data key is empty afterwards.
    void Init(const QString& appNazev);
    // The last part of a path (after its last "\" or "/"), upper-cased, as application key or
    // data-set name; the data key follows.
    void SetAppNazev(const QString& path);
    void SetDataNazev(const QString& path);

    QString GetVyrobce() const { return m_vyrobce; }
    QString GetProdukt() const { return m_produkt; }
    QString GetAppNazev() const { return m_appNazev; }
    QString GetDataNazev() const { return m_dataNazev; }
    // Application key + "\" + data-set name.
    QString GetDataKlic() const { return m_dataKlic; }
    // "HKEY_LOCAL_MACHINE\Software\maker\product\data key", the text the database connection
    // hands to its engine.
    QString GetCestaKlice() const;

    // The product key, created with its maker key when missing. Without the right to create
    // the keys (or to write, when `write` is asked) there is no key.
    std::optional<CAoRegKey> OpenAppKey(bool write) const;
    // The data key (or data key \ name), created when missing.
    std::optional<CAoRegKey> OpenDataKey(bool write) const;
    std::optional<CAoRegKey> OpenDataSubKey(const QString& name, bool write) const;
    // Whether the data key (or data key \ name) exists; creates nothing below the product key.
    bool ExistsDataKey(const QString& name = {}) const;

    // Readers: the default when the key cannot be opened or the value is missing or unfit.
    quint32 ReadAppDword(const QString& value, quint32 fallback) const;
    QString ReadAppString(const QString& value, const QString& fallback = {}) const;
    quint32 ReadDword(const QString& value, quint32 fallback) const;
    QString ReadString(const QString& value, const QString& fallback = {}) const;
    quint32 ReadSubDword(const QString& subKey, const QString& value, quint32 fallback) const;
    QString ReadSubString(const QString& subKey, const QString& value,
                          const QString& fallback = {}) const;

private:
    QString productPath() const;
    QString dataPath(const QString& subKey = {}) const;
    std::optional<CAoRegKey> openKey(const QString& path, bool write) const;

    QString m_vyrobce;   // maker key
    QString m_produkt;   // product key
    QString m_appNazev;  // application key
    QString m_dataNazev; // data-set name
    QString m_rezerva;   // spare name, read by nothing
    QString m_dataKlic;  // data key
};
