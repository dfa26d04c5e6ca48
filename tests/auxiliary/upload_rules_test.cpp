#include "auxiliary/upload_rules.h"
#include "auxiliary/upload_target.h"

#include <gtest/gtest.h>

TEST(UploadRules, FolderThenOneSeparatorThenTheFile)
{
    const struct {
        const char *folder;
        const char *file;
        char separator;
        const char *path;
    } rows[] = {
        {"/home/ann", "a.htm", '/', "/home/ann/a.htm"},
        {"/", "a.htm", '/', "/a.htm"},
        {"C:\\Web", "b c.gif", '\\', "C:\\Web\\b c.gif"},
        {"C:\\", "b.gif", '\\', "C:\\b.gif"},
        {"C:/", "b.gif", '\\', "C:/\\b.gif"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(uploadPath(row.folder, row.file, QChar(row.separator)), row.path) << row.path;
}

TEST(UploadRules, RemotePathBelowTheBaseElseTheBareName)
{
    const struct {
        const char *local, *base, *remote, *part;
    } rows[] = {
        {"/home/ann/site/index.htm", "/home/ann/site", "index.htm", ".index.htm.pagewick-part"},
        {"/home/ann/site/img/a b.gif", "/home/ann/site", "img/a b.gif",
         "img/.a b.gif.pagewick-part"},
        {"/home/ann/sitex/a.htm", "/home/ann/site", "a.htm", ".a.htm.pagewick-part"},
        {"/tmp/a.htm", "/home/ann/site", "a.htm", ".a.htm.pagewick-part"},
        {"/w/a.htm", "/", "w/a.htm", "w/.a.htm.pagewick-part"},
        {"C:/Web/x/a.htm", "C:/", "Web/x/a.htm", "Web/x/.a.htm.pagewick-part"},
        {"/w/a.htm", "", "a.htm", ".a.htm.pagewick-part"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(remotePath(row.local, row.base), row.remote) << row.local;
        EXPECT_EQ(partPath(row.remote), row.part) << row.remote;
    }
}

TEST(UploadRules, OnlyThreeDigitsAndABlankOrNothingEndAnFtpReply)
{
    const struct {
        const char *line;
        bool ends;
    } rows[] = {
        {"226 Transfer complete.", true},
        {"550", true},
        {"230-Welcome", false},
        {"", false},
        {"  x", false},
        {"ab", false},
        {" 230 inner line", false},
        {"23x done", false},
        {"2300 x", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(endsFtpReply(row.line), row.ends) << row.line;
}

TEST(UploadRules, HostSettingGivesSchemePortAndFolder)
{
    const struct {
        const char *setting;
        UploadScheme scheme;
        const char *url; // of "a b/c.htm", or the start of the message
    } rows[] = {
        {"example.com", UploadScheme::Ftp, "ftp://example.com:21/a%20b/c.htm"},
        {"  example.com:2121/www ", UploadScheme::Ftp, "ftp://example.com:2121/www/a%20b/c.htm"},
        {"ftp://Example.com/www/", UploadScheme::Ftp, "ftp://example.com:21/www/a%20b/c.htm"},
        {"ftps://example.com", UploadScheme::Ftps, "ftp://example.com:21/a%20b/c.htm"},
        {"FTPS://example.com:990/%2Fvar/w%20w", UploadScheme::Ftps,
         "ftp://example.com:990/%2Fvar/w%20w/a%20b/c.htm"},
        {"sftp://example.com/~/www", UploadScheme::Sftp, "sftp://example.com:22/~/www/a%20b/c.htm"},
        {"ftp://[::1]:2121", UploadScheme::Ftp, "ftp://[::1]:2121/a%20b/c.htm"},
        {"", UploadScheme::Ftp, "No FTP host is set."},
        {"http://example.com", UploadScheme::Ftp,
         "The FTP host must be a server name or start "
         "with ftp://, ftps:// or sftp://, not \"http://\"."},
        {"ftp://ann:secret@example.com", UploadScheme::Ftp, "The FTP host holds a user name"},
        {"example.com:99999", UploadScheme::Ftp, "The FTP host is not a valid"},
    };
    for (const auto &row : rows) {
        QString error;
        const std::optional<UploadTarget> target = parseUploadHost(row.setting, &error);
        if (target) {
            EXPECT_EQ(target->url("a b/c.htm"), row.url) << row.setting;
            EXPECT_EQ(target->scheme, row.scheme) << row.setting;
        } else {
            EXPECT_TRUE(error.startsWith(row.url)) << row.setting << ": " << error.toStdString();
            EXPECT_FALSE(error.contains("secret"));
        }
    }
    const UploadTarget home = *parseUploadHost("sftp://h/~/w", nullptr);
    EXPECT_EQ(home.sftpPath("a/.b.pagewick-part"), "w/a/.b.pagewick-part");
    EXPECT_EQ(parseUploadHost("sftp://h/w%20w", nullptr)->sftpPath("b"), "/w w/b");
    EXPECT_EQ(parseUploadHost("ftps://h:2121/w", nullptr)->display(), "ftps://h:2121/w/");
}
