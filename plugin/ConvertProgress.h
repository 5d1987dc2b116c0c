// How a long command reports its progress and learns that the user wants it
// to stop: the panels show the host's progress bar, a script may show nothing.
#pragma once

class ConvertProgress {
public:
    virtual ~ConvertProgress() = default;

    virtual void Start() {}
    // Whether the user asked to stop; asked once before each entry.
    virtual bool Cancelled() { return false; }
    // percent of the entries reached (0..100).
    virtual void Update(int percent) { (void)percent; }
    virtual void End() {}
};

// The host's progress bar, titled title, with the percentage shown.
class HostProgressBar : public ConvertProgress {
public:
    explicit HostProgressBar(const char* title) : title(title) {}

    void Start() override;
    bool Cancelled() override;
    void Update(int percent) override;
    void End() override;

private:
    const char* title;
};
