#include "platform/word_processor.h"

#include "platform/errors.h"
#include "platform/test_hooks.h"

namespace vb {

namespace {
std::function<std::shared_ptr<WordProcessor>()> g_factory;
}

std::shared_ptr<WordProcessor> CreateWordProcessor()
{
    if (!g_factory)
        Raise(errCannotCreateObject);
    std::shared_ptr<WordProcessor> object = g_factory();
    if (!object)
        Raise(errCannotCreateObject);
    return object;
}

void SetWordProcessorFactoryForTesting(std::function<std::shared_ptr<WordProcessor>()> factory)
{
    g_factory = std::move(factory);
}

namespace {
const bool kWordHookReset = RegisterTestHookReset([] { SetWordProcessorFactoryForTesting(nullptr); });
}  // namespace

}  // namespace vb
