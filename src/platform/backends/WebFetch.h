#pragma once
// Downloads in the browser: the page's own fetch carries HttpClient's transfers (there
// are no threads and no libcurl there), under the same limits. The download ends on the
// main thread, between frames, like a transfer thread's would be seen to.
namespace sr {

class WebFetch {
  public:
    static void Install();
};

}  // namespace sr
