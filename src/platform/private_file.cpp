/*
 * Writes secret files and prepares their folders so that only the owner can reach them. On
 * Windows, an OwnerOnlyAccess object builds a protected access list for the current user and the
 * local system. That list is either passed as creation attributes for a new file or applied to an
 * existing folder. Elsewhere the file is opened exclusively with mode 0600 and folders get mode
 * 0700. write only ever creates a new file, and ensureFolder creates the whole path but restricts
 * only its last folder.
 */
#include "private_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <string>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PrivateFile {

#ifdef Q_OS_WIN
namespace {

// An access list naming only the signed-in user and the local system (the service runs as it),
// without entries inherited from the parent folder.
class OwnerOnlyAccess
{
public:
    explicit OwnerOnlyAccess(bool folder)
    {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return;
        DWORD size = 0;
        // The first call only asks for the buffer size: it fails by design and leaves size at the
        // number of bytes TokenUser needs, or at 0 on any other failure.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user.resize(size);
        const bool known = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
        CloseHandle(token);
        // SECURITY_MAX_SID_SIZE is large enough for any SID, and CreateWellKnownSid writes the
        // real size back.
        DWORD systemSize = SECURITY_MAX_SID_SIZE;
        system.resize(systemSize);
        if (!known || !CreateWellKnownSid(WinLocalSystemSid, nullptr, system.data(), &systemSize))
            return;
        EXPLICIT_ACCESSW entries[2] = {};
        const PSID sids[2] = {reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, system.data()};
        for (int i = 0; i < 2; ++i) {
            entries[i].grfAccessPermissions = FILE_ALL_ACCESS;
            entries[i].grfAccessMode = SET_ACCESS;
            // A folder's entries pass on to the subfolders and files created in it; a file's
            // entries do not propagate.
            entries[i].grfInheritance = folder ? SUB_CONTAINERS_AND_OBJECTS_INHERIT : NO_INHERITANCE;
            entries[i].Trustee.TrusteeForm = TRUSTEE_IS_SID;
            entries[i].Trustee.TrusteeType = TRUSTEE_IS_USER;
            entries[i].Trustee.ptstrName = static_cast<LPWSTR>(sids[i]);
        }
        // list is reset so that the destructor does not free whatever the failed call left in it,
        // and ready stays false.
        if (SetEntriesInAclW(2, entries, nullptr, &list) != ERROR_SUCCESS) {
            list = nullptr;
            return;
        }
        // SE_DACL_PROTECTED keeps the parent folder's inheritable entries from being added to the
        // two entries set here.
        if (InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) && SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE)
            && SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED)) {
            attributes.nLength = sizeof(attributes);
            attributes.lpSecurityDescriptor = &descriptor;
            attributes.bInheritHandle = FALSE;
            ready = true;
        }
    }
    ~OwnerOnlyAccess()
    {
        if (list)
            LocalFree(list);
    }
    OwnerOnlyAccess(const OwnerOnlyAccess&) = delete;
    OwnerOnlyAccess& operator=(const OwnerOnlyAccess&) = delete;

    bool isReady() const { return ready; }
    SECURITY_ATTRIBUTES* securityAttributes() { return &attributes; }
    // Replaces the list of something that exists already.
    bool applyTo(const QString& path)
    {
        std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        // PROTECTED_DACL_SECURITY_INFORMATION drops the entries the object had inherited, so only
        // the two built entries remain. The result is false when the list was never built.
        return ready
            && SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                     nullptr, nullptr, list, nullptr) == ERROR_SUCCESS;
    }

private:
    std::vector<BYTE> user;
    std::vector<BYTE> system;
    PACL list = nullptr;
    SECURITY_DESCRIPTOR descriptor = {};
    SECURITY_ATTRIBUTES attributes = {};
    bool ready = false;
};

} // namespace

bool write(const QString& path, const QByteArray& content)
{
    OwnerOnlyAccess access(false);
    if (!access.isReady()) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot build an access list for '%1': error %2").arg(path).arg(GetLastError());
        return false;
    }
    // Created with its list, so there is no moment when others may open it; CREATE_NEW never
    // reuses a file or link someone left at the path.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // With share mode 0, no other handle to the file can be opened while it is being written.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, access.securityAttributes(), CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot create '%1': error %2").arg(path).arg(GetLastError());
        return false;
    }
    bool written = true;
    qint64 done = 0;
    while (written && done < content.size()) {
        DWORD count = 0;
        // WriteFile takes a DWORD length, so each call writes at most 1 GiB. A call that reports
        // zero bytes ends the loop as a failure instead of spinning.
        const DWORD chunk = DWORD(qMin<qint64>(content.size() - done, 1 << 30));
        written = WriteFile(file, content.constData() + done, chunk, &count, nullptr) && count > 0;
        done += count;
    }
    // A failed close also makes the result false.
    if (!CloseHandle(file))
        written = false;
    if (!written)
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot write '%1'").arg(path);
    return written;
}

namespace {

bool restrictFolderToOwner(const QString& path)
{
    // What is inside inherits the list.
    OwnerOnlyAccess access(true);
    if (!access.applyTo(path)) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot make the folder '%1' private: error %2").arg(path).arg(GetLastError());
        return false;
    }
    return true;
}

} // namespace
#else
bool write(const QString& path, const QByteArray& content)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL with O_NOFOLLOW: a file or link someone left at the path is never written through.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot create '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The umask may only take bits away; make the mode exactly owner read and write.
    bool written = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    qint64 done = 0;
    while (written && done < content.size()) {
        // write may store fewer bytes than asked, so the loop resumes from done until everything
        // is written.
        const ssize_t count = ::write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        // A zero count, or a negative one not caused by EINTR, ends the loop as a failure.
        written = count > 0;
        if (written)
            done += count;
    }
    // An error from close also makes the result false, because deferred write errors can surface
    // there.
    if (::close(descriptor) != 0)
        written = false;
    if (!written)
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot write '%1'").arg(path);
    return written;
}

namespace {

bool restrictFolderToOwner(const QString& path)
{
    // Sets the mode to exactly 0700, clearing any group and other bits; the folder's contents are
    // not touched.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
#endif

bool ensureFolder(const QString& path)
{
    // mkpath creates any missing parents and also succeeds when the folder already exists; only
    // the last folder is then restricted.
    if (!QDir().mkpath(path)) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot create the folder '%1'").arg(path);
        return false;
    }
    // Also on a folder that was there already.
    return restrictFolderToOwner(path);
}

} // namespace PrivateFile
