// The real launcher serving the built page, and Debian's Chromium in a fresh profile, for the benches
// that measure the page. Run them under scripts/isolated.sh so the launcher's fixed port is their own.
import { openProfile, startLauncher } from '../scripts/local-app.mjs';

export { PAGE_URL } from '../scripts/local-app.mjs';

/** The launcher and a headless Chromium page; `extraArgs` adds Chromium flags. close() ends both. */
export async function openLauncherPage(extraArgs = []) {
  const launcher = await startLauncher();
  try {
    const { context, page, close } = await openProfile(extraArgs);
    return {
      launcher,
      context,
      page,
      async close() {
        await close();
        await launcher.stop();
      },
    };
  } catch (error) {
    await launcher.stop();
    throw error;
  }
}
