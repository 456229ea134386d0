// The logo file of page 1. Kept apart from the window code: the file layer's
// attribute names and the window layer's state names share spellings.
#include "pages/page1_builder.h"

#include "shared/core_state.h"
#include "platform/files.h"
#include "storage/preferences.h"

QString Page1LogoPath()
{
    // Stored paths may carry either separator.
    QString name = gPrefLogoFile;
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return gProgramFolder + name;
}

vb::Picture LoadLogoPicture(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const QString real = vb::ResolveName(folder.isEmpty() ? QStringLiteral("./") : folder, name);
    return vb::LoadPicture(real.isEmpty() ? path : folder + real);
}
