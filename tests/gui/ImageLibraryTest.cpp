/*
 * Checks which image names lead to a picture, first against two temporary folders holding one
 * image each, then for a few button names with no folder added. Each name is asked of both Pixmap
 * and Icon, which agree on files but part ways on the desktop's icons.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "gui/ImageLibrary.h"

TEST(ImageLibrary, FindsAnImageByItsNameInTheFoldersOnly) {
  QTemporaryDir outside;
  QTemporaryDir first;
  QTemporaryDir second;
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(first.filePath("Insert.png")));
  ASSERT_TRUE(image.save(second.filePath("Delete.ico")));
  ASSERT_TRUE(image.save(outside.filePath("Secret.png")));

  gui::ImageLibrary images;
  images.AddFolder(first.path().toStdString());
  images.AddFolder(second.path().toStdString());
  struct Case {
    std::string name;
    bool found;
  };
  // Temporary folders share a parent, so "../" and the outside folder's name lead from a searched
  // folder to an existing file; a missing file is not why it stays unfound.
  std::string escape = "../" + QDir(outside.path()).dirName().toStdString() + "/Secret.png";
  for (const Case& c :
       {Case{"Insert.png", true}, Case{"~Insert.png", true}, Case{"Insert", true},
        Case{"Delete", true}, Case{"Change.png", false}, Case{"", false}, Case{escape, false},
        Case{outside.filePath("Secret.png").toStdString(), false}}) {
    EXPECT_EQ(!images.Pixmap(c.name).isNull(), c.found) << c.name;
    EXPECT_EQ(!images.Icon(c.name).isNull(), c.found) << c.name;
  }
}

TEST(ImageLibrary, TheListsClearAndRefreshButtonsFallBackToTheDesktopsIcons) {
  gui::ImageLibrary images;
  for (const char* name : {"CLEAR.GIF", "Refresh.gif", "refresh"}) {
    EXPECT_FALSE(images.Icon(name).isNull()) << name;
    EXPECT_TRUE(images.Pixmap(name).isNull()) << name;
  }
  EXPECT_TRUE(images.Icon("Unknown.gif").isNull());
}
