package com.ruvokarya.kobumi;

/** Stands where a phone has the app's activity: it loads the library and gives it a thread. */
public final class DesktopHost {
  private DesktopHost() {}

  /**
   * Runs the app until it ends, and returns null or else why it could not run. The folders are
   * bytes because a path need not be text.
   */
  static String run(byte[] assets, byte[] data, int width, int height, boolean fullscreen) {
    try {
      System.load(System.getProperty("kobumi.library"));
      runEngine(assets, data, width, height, fullscreen);
      return null;
    } catch (UnsatisfiedLinkError | IllegalStateException failure) {
      return failure.getMessage();
    }
  }

  private static native void runEngine(
      byte[] assets, byte[] data, int width, int height, boolean fullscreen);
}
