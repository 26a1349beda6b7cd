#include "db/SqliteDocasneSoubory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sqlite3.h>

namespace {

// A file without a name: its bytes in one buffer from SQLite's heap, so that they count
// towards SQLite's memory and its limits just as its own in-memory journal's did.
struct PametovySoubor
{
    sqlite3_file zaklad; // first: SQLite hands the object out as its sqlite3_file
    unsigned char* data;
    sqlite3_int64 delka;
    sqlite3_int64 kapacita;
};

static_assert(offsetof(PametovySoubor, zaklad) == 0);

PametovySoubor& soubor(sqlite3_file* file)
{
    return *reinterpret_cast<PametovySoubor*>(file);
}

// Room for `delka` bytes in the buffer. False when SQLite's heap refused.
bool rezervovat(PametovySoubor& s, sqlite3_int64 delka)
{
    if (delka <= s.kapacita)
        return true;
    // Doubling: a sub-journal grows a page at a time and is written over afterwards.
    const sqlite3_int64 kapacita = std::max({delka, 2 * s.kapacita, sqlite3_int64(65536)});
    auto* data = static_cast<unsigned char*>(
        sqlite3_realloc64(s.data, static_cast<sqlite3_uint64>(kapacita)));
    if (!data)
        return false;
    s.data = data;
    s.kapacita = kapacita;
    return true;
}

// The bytes between the file's end and `odkud` read as zero, as in a file of the system.
void vynulovatMezeru(PametovySoubor& s, sqlite3_int64 odkud)
{
    if (odkud > s.delka)
        std::memset(s.data + s.delka, 0, static_cast<size_t>(odkud - s.delka));
}

int zavrit(sqlite3_file* file)
{
    PametovySoubor& s = soubor(file);
    sqlite3_free(s.data);
    s.data = nullptr;
    s.delka = s.kapacita = 0;
    return SQLITE_OK;
}

int cist(sqlite3_file* file, void* cil, int pocet, sqlite3_int64 odkud)
{
    const PametovySoubor& s = soubor(file);
    const sqlite3_int64 mame = std::clamp<sqlite3_int64>(s.delka - odkud, 0, pocet);
    if (mame > 0)
        std::memcpy(cil, s.data + odkud, static_cast<size_t>(mame));
    if (mame == pocet)
        return SQLITE_OK;
    // SQLite wants the rest of a short read zeroed.
    std::memset(static_cast<unsigned char*>(cil) + mame, 0, static_cast<size_t>(pocet - mame));
    return SQLITE_IOERR_SHORT_READ;
}

int psat(sqlite3_file* file, const void* zdroj, int pocet, sqlite3_int64 kam)
{
    PametovySoubor& s = soubor(file);
    if (!rezervovat(s, kam + pocet))
        return SQLITE_IOERR_NOMEM;
    vynulovatMezeru(s, kam);
    std::memcpy(s.data + kam, zdroj, static_cast<size_t>(pocet));
    s.delka = std::max(s.delka, kam + pocet);
    return SQLITE_OK;
}

int zkratit(sqlite3_file* file, sqlite3_int64 delka)
{
    PametovySoubor& s = soubor(file);
    if (!rezervovat(s, delka))
        return SQLITE_IOERR_NOMEM;
    vynulovatMezeru(s, delka);
    s.delka = delka;
    return SQLITE_OK;
}

int synchronizovat(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int velikost(sqlite3_file* file, sqlite3_int64* delka)
{
    *delka = soubor(file).delka;
    return SQLITE_OK;
}

// The file is its connection's alone: there is nothing to lock.
int zamek(sqlite3_file*, int)
{
    return SQLITE_OK;
}

int zamcenoJinym(sqlite3_file*, int* zamceno)
{
    *zamceno = 0;
    return SQLITE_OK;
}

int ovladani(sqlite3_file*, int, void*)
{
    return SQLITE_NOTFOUND;
}

// What the system VFS gives a temporary file on this system, so that SQLite lays out a
// temporary database and its journal as it did before.
int velikostSektoru(sqlite3_file*)
{
    return 4096;
}

int vlastnosti(sqlite3_file*)
{
    return SQLITE_IOCAP_POWERSAFE_OVERWRITE;
}

const sqlite3_io_methods kMetody = {
    1, // no shared memory and no mapping: neither is asked of a file without a name
    &zavrit, &cist,   &psat,         &zkratit,  &synchronizovat,  &velikost,
    &zamek,  &zamek,  &zamcenoJinym, &ovladani, &velikostSektoru, &vlastnosti,
    nullptr, nullptr, nullptr,       nullptr,   nullptr,          nullptr,
};

// The system VFS in all but the opening of a file without a name.
struct DocasneVfs
{
    sqlite3_vfs vfs; // first: SQLite hands it back as its sqlite3_vfs
    sqlite3_vfs* systemovy;
};

static_assert(offsetof(DocasneVfs, vfs) == 0);

int otevrit(sqlite3_vfs* vfs, sqlite3_filename jmeno, sqlite3_file* file, int priznaky,
            int* vystupniPriznaky)
{
    constexpr int kDocasne = SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL |
                             SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TRANSIENT_DB;
    sqlite3_vfs* systemovy = reinterpret_cast<DocasneVfs*>(vfs)->systemovy;
    if (jmeno && jmeno[0] != '\0' && (priznaky & kDocasne) == 0)
        return systemovy->xOpen(systemovy, jmeno, file, priznaky, vystupniPriznaky);
    std::memset(file, 0, sizeof(PametovySoubor));
    file->pMethods = &kMetody;
    if (vystupniPriznaky)
        *vystupniPriznaky = priznaky;
    return SQLITE_OK;
}

DocasneVfs* zalozit()
{
    sqlite3_vfs* systemovy = sqlite3_vfs_find(nullptr);
    if (!systemovy)
        return nullptr;
    static DocasneVfs docasne{*systemovy, systemovy};
    docasne.vfs.zName = "zulpas-docasne-v-pameti";
    docasne.vfs.pNext = nullptr;
    docasne.vfs.szOsFile = std::max(systemovy->szOsFile, static_cast<int>(sizeof(PametovySoubor)));
    docasne.vfs.xOpen = &otevrit;
    return sqlite3_vfs_register(&docasne.vfs, 1) == SQLITE_OK ? &docasne : nullptr;
}

DocasneVfs* docasneVfs()
{
    // Made once, thread-safely, on the program's first connection.
    static DocasneVfs* const vfs = zalozit();
    return vfs;
}

} // namespace

void PouzitDocasneSouboryVPameti()
{
    docasneVfs();
}

bool DocasneSouboryVPameti(sqlite3* connection)
{
    DocasneVfs* docasne = docasneVfs();
    sqlite3_vfs* vfs = nullptr;
    return docasne && connection &&
           sqlite3_file_control(connection, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) == SQLITE_OK &&
           vfs == &docasne->vfs;
}
